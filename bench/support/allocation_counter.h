#pragma once
// Counts heap allocations made by the calling thread while counting is on. Linking
// allocation_counter.cpp into an executable replaces malloc and its kin for the whole program, so
// allocations inside the library and the libraries under it are counted as well. Under
// AddressSanitizer (which owns malloc) nothing is counted and Works() is false.
//
//   AllocationCounter::Start();
//   world.Step(delta);
//   const long long made = AllocationCounter::Stop();
#include <cstdint>

namespace VelmoraBench {

class AllocationCounter {
 public:
  static bool Works();
  static void Start();
  // Stops counting; the allocations counted since Start.
  static long long Stop();
  // Counted so far, counting on or off.
  static long long Count();
  // When on, each counted allocation prints a short backtrace to stderr (to find where it is).
  static void SetTracing(bool on);
};

// Called by the replaced allocator.
void NoteAllocation();

// Counts over a scope: `CountedScope scope; ...; scope.Count()`.
class CountedScope {
 public:
  CountedScope() { AllocationCounter::Start(); }
  ~CountedScope() { AllocationCounter::Stop(); }
  long long Count() const { return AllocationCounter::Count(); }
};

}  // namespace VelmoraBench

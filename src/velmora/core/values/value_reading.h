#pragma once
// What every reference and variable read shares: the world's random source, list positions that
// cannot step outside a list, and a depth guard so a configuration loop (an asset whose list reads
// itself, local entity variables naming each other) ends in a fault instead of a stack overflow.
#include <cstddef>

namespace Velmora {

class Random;

namespace ValueReading {

// The shared random source of the running world; a Fault when no world runs.
Random& SharedRandom();

// A float list position truncated toward zero, then clamped to [0, count - 1]. NaN counts as 0.
// With an empty list the result is still 0, which the bounds-checked access then refuses.
long long TruncatedClampedIndex(float index, size_t count);
// An int list position clamped to [0, count - 1] (0 for an empty list, refused on access).
long long ClampedIndex(long long index, size_t count);

// One nesting level of a read. A hop is a level that leaves for another object (an asset, a local
// variable component); a reference that only leads to its asset is a level but no hop. Reads go
// through at most kMaxHops hops, so a legitimate chain of many assets reads, and at most kMaxDepth
// levels in all, so values nested in one file cannot overflow the stack either.
class DepthGuard {
 public:
  static constexpr int kMaxHops = 64;
  static constexpr int kMaxDepth = 4 * kMaxHops;
  enum class Level { Hop, WithinObject };
  explicit DepthGuard(const char* what, Level level = Level::Hop);
  ~DepthGuard();
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  bool hop_;
};

}  // namespace ValueReading
}  // namespace Velmora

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

// One nesting level of a read. Reads go through at most kMaxDepth levels.
class DepthGuard {
 public:
  static constexpr int kMaxDepth = 64;
  explicit DepthGuard(const char* what);
  ~DepthGuard();
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

}  // namespace ValueReading
}  // namespace Velmora

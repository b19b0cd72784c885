#pragma once
// The game's random source: a small seedable generator (PCG32, XSH-RR output) that yields the
// same sequence on every platform and standard library. Every call takes exactly one 32-bit draw,
// whatever its arguments, so a replay only has to match the order of calls.
#include <cstdint>

namespace Velmora {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextUInt();
  // In [min, max): the maximum is excluded; max <= min gives min.
  int Range(int min, int max);
  // In [min, max] with both ends reachable.
  float Range(float min, float max);
  // In [0, 1] with both ends reachable.
  float Value();

  // The whole generator state, for state hashes and replays.
  uint64_t State() const { return state_; }
  void SetState(uint64_t state) { state_ = state; }

 private:
  uint64_t state_ = 0;
};

}  // namespace Velmora

#include "velmora/host/random/random.h"

namespace Velmora {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ull;
// PCG's stream 54; with it Seed(42) gives the reference generator's published sequence.
constexpr uint64_t kIncrement = (54ull << 1) | 1ull;
// A 24-bit draw fills a float's mantissa exactly.
constexpr float kMax24 = 16777215.f;

}  // namespace

void Random::Seed(uint64_t seed) {
  state_ = 0;
  NextUInt();
  state_ += seed;
  NextUInt();
}

uint32_t Random::NextUInt() {
  uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((-rotation) & 31u));
}

int Random::Range(int min, int max) {
  uint32_t draw = NextUInt();
  if (max <= min) return min;
  // Multiply-shift instead of rejection keeps one draw per call; the bias is at most
  // span / 2^32, far below anything a game range can show.
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  auto offset = static_cast<int64_t>((static_cast<uint64_t>(draw) * span) >> 32u);
  return static_cast<int>(static_cast<int64_t>(min) + offset);
}

float Random::Range(float min, float max) {
  float t = Value();
  // The ends are returned as given so that both are reachable exactly.
  if (t == 0.f) return min;
  if (t == 1.f) return max;
  float value = min + (max - min) * t;
  float low = min < max ? min : max, high = min < max ? max : min;
  return value < low ? low : (value > high ? high : value);
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8u) / kMax24; }

}  // namespace Velmora

/*
 * Wraps, blends and measures angles on top of the inline helpers of the header, converting from
 * radians to degrees on the way out; nothing here keeps state.
 */
#include "velmora/host/math/vector_math.h"

#include <cmath>
#include <numbers>

namespace Velmora::Math {

namespace {

constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;
// Below this product of squared lengths the angle between two vectors is undefined.
constexpr float kAngleSqrEpsilon = 1e-15f;

}  // namespace

float Repeat(float t, float length) {
  // floor rounds towards minus infinity, so a negative t wraps upwards: Repeat(-90, 360) is -90 +
  // 360 = 270.
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float DeltaAngle(float a, float b) {
  // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 it wraps to 340 and then becomes -20.
  float delta = Repeat(b - a, 360.f);
  // Repeat can round up to 360 itself, which is 0 here.
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}

float Angle(Vector3 from, Vector3 to) {
  float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < kAngleSqrEpsilon) return 0.f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  return std::acos(Clamp(Dot(from, to) / denominator, -1.f, 1.f)) * kRadToDeg;
}

float Angle(Vector2 from, Vector2 to) {
  float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < kAngleSqrEpsilon) return 0.f;
  return std::acos(Clamp(Dot(from, to) / denominator, -1.f, 1.f)) * kRadToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float YawDegrees(float h, float v) { return std::atan2(h, v) * kRadToDeg; }

}  // namespace Velmora::Math

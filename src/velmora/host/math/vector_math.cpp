#include "velmora/host/math/vector_math.h"

#include <cmath>
#include <numbers>

namespace Velmora::Math {

namespace {

constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;
// Below this product of squared lengths the angle between two vectors is undefined.
constexpr float kAngleSqrEpsilon = 1e-15f;

}  // namespace

float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.f;
  return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float DeltaAngle(float a, float b) {
  float delta = Repeat(b - a, 360.f);
  // Repeat can round up to 360 itself, which is 0 here.
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }

Vector2 Normalize(Vector2 v) {
  float length = Magnitude(v);
  return length > kNormalizeEpsilon ? v / length : Vector2(0.f);
}

Vector3 Normalize(Vector3 v) {
  float length = Magnitude(v);
  return length > kNormalizeEpsilon ? v / length : kZero;
}

bool Equal(Vector2 a, Vector2 b) { return SqrMagnitude(a - b) < kEqualSqrThreshold; }
bool Equal(Vector3 a, Vector3 b) { return SqrMagnitude(a - b) < kEqualSqrThreshold; }

float Magnitude(Vector2 v) { return std::sqrt(SqrMagnitude(v)); }
float Magnitude(Vector3 v) { return std::sqrt(SqrMagnitude(v)); }
float SqrMagnitude(Vector2 v) { return Dot(v, v); }
float SqrMagnitude(Vector3 v) { return Dot(v, v); }
float Distance(Vector2 a, Vector2 b) { return Magnitude(a - b); }
float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector2 ClampMagnitude(Vector2 v, float maxLength) {
  float sqr = SqrMagnitude(v);
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  float sqr = SqrMagnitude(v);
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 toTarget = target - current;
  float sqr = SqrMagnitude(toTarget);
  if (sqr == 0.f || (maxDelta >= 0.f && sqr <= maxDelta * maxDelta)) return target;
  return current + toTarget / std::sqrt(sqr) * maxDelta;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 toTarget = target - current;
  float sqr = SqrMagnitude(toTarget);
  if (sqr == 0.f || (maxDelta >= 0.f && sqr <= maxDelta * maxDelta)) return target;
  return current + toTarget / std::sqrt(sqr) * maxDelta;
}

float Angle(Vector3 from, Vector3 to) {
  float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < kAngleSqrEpsilon) return 0.f;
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

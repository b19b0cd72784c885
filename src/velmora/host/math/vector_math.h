#pragma once
// Scalar, vector and rotation helpers with the game's conventions: float32, angles in degrees, a
// left-handed world with y up and z forward, and every interpolation factor clamped to [0, 1]
// unless the name says Unclamped.
#include <glm/mat4x4.hpp>

#include <cmath>

#include "velmora/host/math/types.h"

namespace Velmora::Math {

using Matrix4 = glm::mat4;

inline constexpr Vector3 kForward{0.f, 0.f, 1.f};
inline constexpr Vector3 kBack{0.f, 0.f, -1.f};
inline constexpr Vector3 kUp{0.f, 1.f, 0.f};
inline constexpr Vector3 kDown{0.f, -1.f, 0.f};
inline constexpr Vector3 kRight{1.f, 0.f, 0.f};
inline constexpr Vector3 kLeft{-1.f, 0.f, 0.f};
inline constexpr Vector3 kZero{0.f, 0.f, 0.f};
inline constexpr Vector3 kOne{1.f, 1.f, 1.f};

// A vector this short or shorter normalises to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;
// Vectors are equal when the squared length of their difference is below this.
inline constexpr float kEqualSqrThreshold = 9.99999944e-11f;

// ---- Scalars ----
inline float Clamp(float value, float min, float max);
inline float Clamp01(float value);
inline float Lerp(float a, float b, float t);
inline float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value);
inline float MoveTowards(float current, float target, float maxDelta);
// t wrapped into [0, length), also for negative t.
float Repeat(float t, float length);
// The shortest signed difference b - a between two angles, in (-180, 180].
float DeltaAngle(float a, float b);
// 1 for zero and positive values, -1 otherwise.
inline float Sign(float value);

// ---- Vectors ----
inline Vector2 Normalize(Vector2 v);
inline Vector3 Normalize(Vector3 v);
inline bool Equal(Vector2 a, Vector2 b);
inline bool Equal(Vector3 a, Vector3 b);
inline float Magnitude(Vector2 v);
inline float Magnitude(Vector3 v);
inline float SqrMagnitude(Vector2 v);
inline float SqrMagnitude(Vector3 v);
inline float Distance(Vector2 a, Vector2 b);
inline float Distance(Vector3 a, Vector3 b);
inline float Dot(Vector2 a, Vector2 b);
inline float Dot(Vector3 a, Vector3 b);
// The usual formula; in the left-handed world Cross(kUp, kForward) == kRight.
inline Vector3 Cross(Vector3 a, Vector3 b);
inline Vector2 ClampMagnitude(Vector2 v, float maxLength);
inline Vector3 ClampMagnitude(Vector3 v, float maxLength);
inline Vector2 Lerp(Vector2 a, Vector2 b, float t);
inline Vector3 Lerp(Vector3 a, Vector3 b, float t);
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Color Lerp(Color a, Color b, float t);
// Steps at most maxDelta towards target and never past it.
inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

// Unsigned angle in degrees, [0, 180]; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
float Angle(Vector2 from, Vector2 to);
// Angle(from, to) with the sign of Dot(axis, Cross(from, to)).
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Positive when to lies counter-clockwise of from.
float SignedAngle(Vector2 from, Vector2 to);

// ---- Rotations ----
Quaternion Identity();
// Rotation about z, then x, then y (q = Ry * Rx * Rz); positive x pitches the forward axis down.
Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
// The angles Euler() would need to build q, each read back in [0, 360). At a pitch of +-90 degrees
// the roll is folded into the yaw and reported as 0.
Vector3 EulerAngles(Quaternion q);
// A zero axis gives the identity.
Quaternion AngleAxis(float degrees, Vector3 axis);
Vector3 Rotate(Quaternion q, Vector3 v);
// +z of the result points along forward and +y as close to up as possible. A zero forward gives
// the identity; an up parallel to forward still gives a valid rotation (the shortest turn from z).
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
// Normalised linear interpolation the short way round.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
// Degrees between two rotations, [0, 180].
float Angle(Quaternion a, Quaternion b);
// Turns from towards to by at most maxDegrees, never past it.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
Quaternion Inverse(Quaternion q);

// ---- Facing ----
// Yaw about y, in degrees, of the facing (h, 0, v): atan2(h, v).
float YawDegrees(float h, float v);
Vector3 Forward(Quaternion q);
Vector3 Right(Quaternion q);
Vector3 Up(Quaternion q);

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

// ---- Small helpers, inline so the hot paths that call them every frame pay no call ----

inline float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

inline float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

inline float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

inline float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.f;
  return Clamp01((value - a) / (b - a));
}

inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

inline float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }

inline Vector2 Normalize(Vector2 v) {
  float length = Magnitude(v);
  return length > kNormalizeEpsilon ? v / length : Vector2(0.f);
}

inline Vector3 Normalize(Vector3 v) {
  float length = Magnitude(v);
  return length > kNormalizeEpsilon ? v / length : kZero;
}

inline bool Equal(Vector2 a, Vector2 b) { return SqrMagnitude(a - b) < kEqualSqrThreshold; }

inline bool Equal(Vector3 a, Vector3 b) { return SqrMagnitude(a - b) < kEqualSqrThreshold; }

inline float Magnitude(Vector2 v) { return std::sqrt(SqrMagnitude(v)); }

inline float Magnitude(Vector3 v) { return std::sqrt(SqrMagnitude(v)); }

inline float SqrMagnitude(Vector2 v) { return Dot(v, v); }

inline float SqrMagnitude(Vector3 v) { return Dot(v, v); }

inline float Distance(Vector2 a, Vector2 b) { return Magnitude(a - b); }

inline float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Vector2 ClampMagnitude(Vector2 v, float maxLength) {
  float sqr = SqrMagnitude(v);
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

inline Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  float sqr = SqrMagnitude(v);
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }

inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 toTarget = target - current;
  float sqr = SqrMagnitude(toTarget);
  if (sqr == 0.f || (maxDelta >= 0.f && sqr <= maxDelta * maxDelta)) return target;
  return current + toTarget / std::sqrt(sqr) * maxDelta;
}

inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 toTarget = target - current;
  float sqr = SqrMagnitude(toTarget);
  if (sqr == 0.f || (maxDelta >= 0.f && sqr <= maxDelta * maxDelta)) return target;
  return current + toTarget / std::sqrt(sqr) * maxDelta;
}

}  // namespace Velmora::Math

#pragma once
// Scalar, vector and rotation helpers with the game's conventions: float32, angles in degrees, a
// left-handed world with y up and z forward, and every interpolation factor clamped to [0, 1]
// unless the name says Unclamped.
#include <glm/mat4x4.hpp>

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
float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
// t wrapped into [0, length), also for negative t.
float Repeat(float t, float length);
// The shortest signed difference b - a between two angles, in (-180, 180].
float DeltaAngle(float a, float b);
// 1 for zero and positive values, -1 otherwise.
float Sign(float value);

// ---- Vectors ----
Vector2 Normalize(Vector2 v);
Vector3 Normalize(Vector3 v);
bool Equal(Vector2 a, Vector2 b);
bool Equal(Vector3 a, Vector3 b);
float Magnitude(Vector2 v);
float Magnitude(Vector3 v);
float SqrMagnitude(Vector2 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
// The usual formula; in the left-handed world Cross(kUp, kForward) == kRight.
Vector3 Cross(Vector3 a, Vector3 b);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Color Lerp(Color a, Color b, float t);
// Steps at most maxDelta towards target and never past it.
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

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

}  // namespace Velmora::Math

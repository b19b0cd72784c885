// The rotation half of vector_math.h: quaternions built and read with the game's Euler order.
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <numbers>

#include "velmora/host/math/vector_math.h"

namespace Velmora::Math {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr double kRadToDegD = 180.0 / std::numbers::pi;
// Past this cosine the interpolation angle is too small for slerp's division.
constexpr float kSlerpLinearCos = 0.9995f;
// Cosine of the pitch below which EulerAngles treats the pitch as +-90 degrees. Float
// quaternions built at exactly +-90 land within 4e-7 of zero; folding the roll into the
// yaw costs at most this much (in radians) times the roll.
constexpr double kGimbalCos = 4e-6;

float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  float result = static_cast<float>(wrapped);
  // A value just under 360 can round up to it in float.
  return result >= 360.f ? 0.f : result;
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = glm::dot(a, b);
  if (cosine < 0.f) {
    b = -b;
    cosine = -cosine;
  }
  if (cosine > kSlerpLinearCos) return glm::normalize(a * (1.f - t) + b * t);
  float theta = std::acos(cosine);
  float sine = std::sin(theta);
  return glm::normalize(a * (std::sin((1.f - t) * theta) / sine) +
                        b * (std::sin(t * theta) / sine));
}

// The shortest turn that takes +z onto the unit vector to.
Quaternion FromForward(Vector3 to) {
  // Near -z the half-angle form cancels badly (1 + cos goes to 0), so turn half way round first.
  if (to.z < 0.f) return AngleAxis(180.f, kUp) * FromForward({-to.x, to.y, -to.z});
  Vector3 axis = Cross(kForward, to);
  return glm::normalize(Quaternion(1.f + to.z, axis.x, axis.y, axis.z));
}

}  // namespace

Quaternion Identity() { return glm::identity<Quaternion>(); }

Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Vector3 EulerAngles(Quaternion q) {
  double w = q.w, x = q.x, y = q.y, z = q.z;
  double norm = std::sqrt(w * w + x * x + y * y + z * z);
  if (norm == 0.0) return kZero;
  w /= norm, x /= norm, y /= norm, z /= norm;
  // The rotation matrix elements the decomposition needs (row, column).
  double m00 = 1 - 2 * (y * y + z * z), m01 = 2 * (x * y - w * z), m02 = 2 * (x * z + w * y);
  double m12 = 2 * (y * z - w * x);
  double m20 = 2 * (x * z - w * y), m21 = 2 * (y * z + w * x), m22 = 1 - 2 * (x * x + y * y);
  // M = Ry * Rx * Rz: row 1 column 2 is -sin(pitch), column 2 of rows 0 and 2 carry the yaw.
  double cosPitch = std::hypot(m02, m22);
  double pitch = std::atan2(-m12, cosPitch);
  double yaw, roll;
  if (cosPitch > kGimbalCos) {
    yaw = std::atan2(m02, m22);
    // Roll from Ry(-yaw) * M = Rx * Rz, whose first row is (cos roll, -sin roll, 0). Taking it
    // from large elements keeps yaw and roll consistent when the pitch is near +-90.
    double cy = std::cos(yaw), sy = std::sin(yaw);
    roll = std::atan2(-(cy * m01 - sy * m21), cy * m00 - sy * m20);
  } else {
    // Yaw and roll turn about the same axis here; report all of it as yaw.
    roll = 0.0;
    yaw = std::atan2(-m20, m00);
  }
  return {WrapDegrees(pitch * kRadToDegD), WrapDegrees(yaw * kRadToDegD),
          WrapDegrees(roll * kRadToDegD)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  Vector3 unit = Normalize(axis);
  if (unit == kZero) return Identity();
  return glm::angleAxis(degrees * kDegToRad, unit);
}

Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Normalize(forward);
  if (f == kZero) return Identity();
  Vector3 right = Cross(up, f);
  float rightLength = Magnitude(right);
  if (rightLength <= 1e-6f * Magnitude(up) || rightLength == 0.f) return FromForward(f);
  // With up nearly along forward the cross product is mostly rounding; taking out its forward
  // part keeps the basis orthonormal so that +z still lands on forward.
  right /= rightLength;
  right = glm::normalize(right - f * Dot(right, f));
  Vector3 trueUp = Cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
  t = Clamp01(t);
  if (glm::dot(a, b) < 0.f) b = -b;
  return glm::normalize(a * (1.f - t) + b * t);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

float Angle(Quaternion a, Quaternion b) {
  Quaternion d = glm::conjugate(a) * b;
  float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return 2.f * std::atan2(sine, std::fabs(d.w)) * static_cast<float>(kRadToDegD);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.f || angle <= maxDegrees) return to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Inverse(Quaternion q) { return glm::inverse(q); }

Vector3 Forward(Quaternion q) { return q * kForward; }
Vector3 Right(Quaternion q) { return q * kRight; }
Vector3 Up(Quaternion q) { return q * kUp; }

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  return glm::translate(Matrix4(1.f), position) * glm::mat4_cast(rotation) *
         glm::scale(Matrix4(1.f), scale);
}

}  // namespace Velmora::Math

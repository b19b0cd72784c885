// The write-back's own matrix-to-quaternion conversion gives Bullet's bits exactly, in each of its
// four branches, so poses written back are as they were with btMatrix3x3::getRotation.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "velmora/host/physics3d/backend/bullet_scene.h"

namespace Velmora::detail {
namespace {

void ExpectSameBits(const btMatrix3x3& m) {
  btQuaternion expected;
  m.getRotation(expected);
  const Quaternion got = RotationOf(m);
  const float want[4] = {expected.x(), expected.y(), expected.z(), expected.w()};
  const float have[4] = {got.x, got.y, got.z, got.w};
  ASSERT_EQ(std::memcmp(want, have, sizeof(want)), 0)
      << "want " << want[0] << " " << want[1] << " " << want[2] << " " << want[3] << ", got "
      << have[0] << " " << have[1] << " " << have[2] << " " << have[3];
}

TEST(RotationOfTest, GivesBulletsBitsForEveryBranch) {
  // Half turns about each axis take the three branches where the trace is not positive.
  for (const btVector3& axis : {btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1),
                                btVector3(1, 1, 0).normalized(), btVector3(0, 1, 1).normalized()}) {
    ExpectSameBits(btMatrix3x3(btQuaternion(axis, SIMD_PI)));
    ExpectSameBits(btMatrix3x3(btQuaternion(axis, 0.9f * SIMD_PI)));
  }
  ExpectSameBits(btMatrix3x3::getIdentity());
  std::mt19937 rng(3);
  std::normal_distribution<float> n(0, 1);
  for (int i = 0; i < 200000; ++i) {
    btQuaternion q(n(rng), n(rng), n(rng), n(rng));
    if (q.length2() < 1e-6f) continue;
    ExpectSameBits(btMatrix3x3(q.normalized()));
  }
}

}  // namespace
}  // namespace Velmora::detail

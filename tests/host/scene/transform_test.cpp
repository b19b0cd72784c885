// Setting a world pose in one call places an entity where the separate setters would, under any
// parent.
#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Compares component by component with a small tolerance, because world poses pass through the
// parent's rotation and scale and back in floats. The test places one entity with the combined
// setter and its sibling with the separate ones, then compares their local poses.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, PositionAndRotationTogetherLandAsTheSeparateSettersDo) {
  TestWorld t;
  Entity& parent = t.Make("Parent");
  parent.GetTransform().SetPosition({3, -1, 2});
  parent.GetTransform().SetRotation(Math::Euler({20, 70, -10}));
  // Turned and unevenly scaled, so undoing the parent's steps in the wrong order would give a
  // different local position.
  parent.GetTransform().SetLocalScale({2, 0.5f, 1.5f});
  Entity& together = t.Make("Together", &parent);
  Entity& apart = t.Make("Apart", &parent);
  Entity& root = t.Make("Root");
  const Vector3 position{5, 4, -3};
  const Quaternion rotation = Math::Euler({-30, 15, 60});
  // One entity under the parent and one without any.
  for (Entity* e : {&together, &root}) {
    e->GetTransform().SetPositionAndRotation(position, rotation * 2.f);  // not unit: normalised
    ExpectNear(e->GetTransform().Position(), position);
    ExpectNear(e->GetTransform().Forward(), Math::Rotate(rotation, Math::kForward));
    ExpectNear(e->GetTransform().Up(), Math::Rotate(rotation, Math::kUp));
  }
  apart.GetTransform().SetPosition(position);
  apart.GetTransform().SetRotation(rotation);
  ExpectNear(together.GetTransform().LocalPosition(), apart.GetTransform().LocalPosition());
  const Quaternion a = together.GetTransform().LocalRotation();
  const Quaternion b = apart.GetTransform().LocalRotation();
  // q and -q are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-5f);
}

}  // namespace
}  // namespace Velmora

// The minimap camera keeps 50 units above the hero, looking down at it, rolled by -45 degrees; with
// no hero it stays where it is.
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/worldgen/minimap/set_mini_map_camera_position.h"

namespace Velmora {
namespace {

struct CameraHeroMarker : Component {
  VELMORA_OBJECT(CameraHeroMarker, Component)
};

TEST(SetMiniMapCameraPositionTest, TheCameraHangsAboveTheHeroLookingDownRolledByMinus45) {
  Testing::TempFolder storage;
  Testing::TestWorld t;
  auto& game = t.MakeWith<GameManager>("GameManager");
  auto& camera = t.MakeWith<SetMiniMapCameraPosition>("MiniMap Camera");
  camera.GetTransform().SetPosition(Vector3(1, 2, 3));
  t.Step();
  EXPECT_TRUE(Math::Equal(camera.GetTransform().Position(), Vector3(1, 2, 3)));

  Entity& hero = t.Make("Hero");
  hero.GetTransform().SetPosition(Vector3(4, 1, -6));
  game._Player = Handle<Component>(hero.AddComponent<CameraHeroMarker>());
  t.Step();
  const Transform& placement = camera.GetTransform();
  EXPECT_TRUE(Math::Equal(placement.Position(), Vector3(4, 51, -6)));
  EXPECT_LT(Math::Distance(placement.Forward(), Vector3(0, -1, 0)), 1e-3f);
  // Looking straight down, the roll shows as a turn of the view's up by 45 degrees from the plain
  // look (the Euler angles fold it into y there).
  const Vector3 plainUp = Math::Up(Math::LookRotation(Vector3(0, -1, 0), Math::kUp));
  EXPECT_NEAR(Math::Angle(plainUp, placement.Up()), 45, 1e-2f);
  EXPECT_TRUE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora

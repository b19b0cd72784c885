// The camera rig (settling, the height rule, boss framing, cinematics through a stand-in game
// screen), a second rig, the 2D follows bounded by the room, and the main camera's registration.
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/movement/cameras/camera_follow_2d.h"
#include "velmora/movement/cameras/game_screen_state.h"
#include "velmora/movement/cameras/room_trigger.h"
#include "velmora/movement/cameras/top_down_camera_follower_manager.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {
namespace {

// Stands in for the game screen switcher, which lives in a layer above.
class StandInScreen : public Component, public IGameScreenState {
  VELMORA_OBJECT(StandInScreen, Component)
  static void Describe(TypeBuilder<StandInScreen>&) {}

 public:
  bool cinematic = false;
  bool InCinematicState() const override { return cinematic; }
};

using State = TopDownCameraFollowerManager::CameraStateEnum;

// Builds a hero, a rig with a child camera and the manager that publishes hero, camera and boss.
// The tests move those entities, step frames and read the rig's state, look target and position.
class CameraRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = &t.MakeWith<GameManager>("GameManager");
    hero_ = &t.Make("Hero");
    manager_->_Player = Handle<Component>(hero_->AddComponent<Transformless>());
    Entity& rigEntity = t.Make("Rig");
    // The entity stays inactive while the rig is added and its distances are set, so activation
    // finds the values in place.
    rigEntity.SetActive(false);
    rig_ = &rigEntity.AddComponent<TopDownCameraFollowerManager>();
    rig_->_GameStateYDistance = 10;
    rig_->_CinamaticYDistance = 4;
    rig_->_CurrentYDistance = 10;  // as the create hook sets it when a scene gives the fields
    rigEntity.SetActive(true);
    camera_ = &t.MakeWith<Camera>("Camera", &rigEntity);
    manager_->_MainCam = Handle<Component>(*camera_);
  }
  // Any component will do as the published hero.
  class Transformless : public Component {
    VELMORA_OBJECT(Transformless, Component)
    static void Describe(TypeBuilder<Transformless>&) {}
  };
  Vector3 RigAt() const { return rig_->GetTransform().Position(); }
  Vector3 LookPoint() const { return {rig_->_target.x, rig_->_deltaY, rig_->_target.z}; }
  // Publishing the component on the manager is what shows the rig a boss; the tests set nothing on
  // the rig itself.
  Entity& Boss(Vector3 at) {
    Entity& boss = t.Make("Boss");
    boss.GetTransform().SetPosition(at);
    manager_->_Boss = Handle<Component>(boss.AddComponent<Transformless>());
    return boss;
  }

  // Declared before the world, so it is built first and destroyed after it.
  Testing::TempFolder storage;
  Testing::TestWorld t{1, 0.02f};
  GameManager* manager_ = nullptr;
  Entity* hero_ = nullptr;
  TopDownCameraFollowerManager* rig_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(CameraRigTest, TheRigSettlesDiagonallyAboveTheHeroAndLooksAtIt) {
  t.Step();
  EXPECT_EQ(TopDownCameraFollowerManager::_Instance.TryGet(), rig_);
  // The distance of 10 is laid out at 45 degrees: 7.07 up and 7.07 along the ground, which splits
  // into 5 on x and 5 on z. Check: 25 + 50 + 25 = 100.
  EXPECT_TRUE(Math::Equal(RigAt(), {-5, 7.0710678f, -5}));
  EXPECT_TRUE(Math::Equal(camera_->GetTransform().Forward(), Math::Normalize({5, -7.0710678f, 5})));
  // It follows at once in x and z.
  hero_->GetTransform().SetPosition({3, 0, 1});
  t.Step();
  EXPECT_TRUE(Math::Equal(RigAt(), {-2, 7.0710678f, -4}));
}

TEST_F(CameraRigTest, ADropOfMoreThanTenSnapsTheLookHeightAndASmallerOneIsEasedIn) {
  t.Step();
  hero_->GetTransform().SetPosition({0, -8, 0});
  t.Step();
  // A drop of 8 is under the limit of ten, so one frame covers 8 x 2 x 0.02 = 0.32 of it.
  EXPECT_NEAR(rig_->_deltaY, -8 * 2 * 0.02f, 1e-4f);  // eased by 2 x delta
  t.Step(400);
  EXPECT_NEAR(rig_->_deltaY, -8, 1e-3f);
  // From -8 to -20 is a drop of 12, past the limit, so a single frame is enough.
  hero_->GetTransform().SetPosition({0, -20, 0});
  t.Step();
  EXPECT_NEAR(rig_->_deltaY, -20, 1e-4f);
}

TEST_F(CameraRigTest, ABossMakesTheRigGlideToTheMidpointTrackItAndGlideBackWhenItIsGone) {
  t.Step();
  Entity& boss = Boss({10, 0, 0});
  t.Step();
  // soloToBoss lasts one frame. The next frame shows none, the state held while the glide runs.
  EXPECT_EQ(rig_->_State, State::soloToBoss);
  t.Step();
  EXPECT_EQ(rig_->_State, State::none);
  t.StepSeconds(0.5f);
  // Halfway through, the target must be between the hero at 0 and the midpoint at 5, which tells a
  // glide from a jump.
  EXPECT_GT(rig_->_target.x, 0.5f);
  EXPECT_LT(rig_->_target.x, 5);
  // This brings the glide to about 1.1 s, by which time it has ended and the state is boss.
  t.StepSeconds(0.6f);
  EXPECT_EQ(rig_->_State, State::boss);
  t.Step();
  EXPECT_TRUE(Math::Equal(rig_->_target, {5, 0, 0}));
  boss.GetTransform().SetPosition({10, 0, 6});
  t.Step();
  // Halfway between the hero at the origin and (10, 0, 6).
  EXPECT_TRUE(Math::Equal(rig_->_target, {5, 0, 3}));  // tracks the midpoint every frame
  t.GetWorld().Destroy(boss);
  // The way back has the same pattern: a transition state for one frame, then none during the
  // glide.
  t.Step(2);
  EXPECT_EQ(rig_->_State, State::none);  // bossToSolo started the glide back
  t.StepSeconds(1.1f);
  EXPECT_EQ(rig_->_State, State::solo);
  t.Step();
  EXPECT_TRUE(Math::Equal(rig_->_target, {0, 0, 0}));
}

TEST_F(CameraRigTest, ACinematicEasesTheDistanceAndLooksAtTheHeroWhileTheCyclePauses) {
  auto& screen = t.MakeWith<StandInScreen>("Screen");
  GameScreenState::_Role.Take(screen);
  t.Step();
  screen.cinematic = true;
  // The boss is published during the cinematic to show that it waits: the state stays solo here
  // and turns to soloToBoss once the flag drops.
  Boss({10, 0, 0});
  hero_->GetTransform().SetPosition({2, 0, 0});
  t.Step();
  EXPECT_EQ(rig_->_State, State::solo);  // the framing does not change
  EXPECT_TRUE(Math::Equal(rig_->_target, {2, 0, 0}));
  // One frame closes 5 x 0.02 = a tenth of the gap from 10 to 4, which leaves 9.4.
  EXPECT_NEAR(rig_->_CurrentYDistance, 10 + (4 - 10) * 5 * 0.02f, 1e-4f);
  // Each frame keeps nine tenths of the remaining gap, so after 300 frames it is far below the
  // tolerance.
  t.Step(300);
  EXPECT_NEAR(rig_->_CurrentYDistance, 4, 1e-3f);
  screen.cinematic = false;
  t.Step();
  EXPECT_EQ(rig_->_State, State::soloToBoss);
  // A destroyed screen counts as none.
  t.GetWorld().Destroy(screen.GetEntity());
  t.Step();
  EXPECT_EQ(GameScreenState::_Role.TryGet(), nullptr);
}

TEST_F(CameraRigTest, ASecondRigDestroysItselfAndTheRigWaitsForItsHeroAndCamera) {
  auto& second = t.MakeWith<TopDownCameraFollowerManager>("Second rig");
  // Taken before the step because the second entity is destroyed in it; the handle can still be
  // asked afterwards, while the reference cannot be used.
  const Handle<Entity> secondEntity(second.GetEntity());
  t.Step();
  EXPECT_EQ(secondEntity.TryGet(), nullptr);
  EXPECT_EQ(TopDownCameraFollowerManager::_Instance.TryGet(), rig_);
  // Without a published camera the rig must leave its transform alone, so the position set below
  // has to survive the frame.
  manager_->_MainCam = Handle<Component>();
  rig_->GetTransform().SetPosition({1, 2, 3});
  t.Step();
  EXPECT_TRUE(Math::Equal(RigAt(), {1, 2, 3}));
}

class Follow2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager_ = &t.MakeWith<GameManager>("GameManager");
    hero_ = &t.Make("Hero");
    manager_->_Player = Handle<Component>(hero_->AddComponent<RoomTrigger>());  // any component
    Entity& cam = t.Make("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -10});
    camera_ = &cam.AddComponent<Camera>();
    camera_->_Orthographic = true;
    camera_->_OrthographicSize = 2.5f;
    // The half height V is 2.5, and the aspect of 2 makes the half width H twice that.
    camera_->SetAspect(2);  // H = 5
  }
  // The room's size is given as the scale of its transform, which the clamped follow uses as the
  // bounds.
  Entity& Room(Vector3 centre, float w, float h) {
    Entity& room = t.Make("Room");
    room.GetTransform().SetPosition(centre);
    room.GetTransform().SetLocalScale({w, h, 1});
    room.AddComponent<RoomTrigger>();
    return room;
  }
  Testing::TempFolder storage;
  Testing::TestWorld t{1, 0.02f};
  GameManager* manager_ = nullptr;
  Entity* hero_ = nullptr;
  Camera* camera_ = nullptr;
};

TEST_F(Follow2DTest, ThePlainFollowTracksTheHeroAtItsOwnDepth) {
  auto& follow = camera_->GetEntity().AddComponent<CameraFollow2D>();
  hero_->GetTransform().SetPosition({7, -3, 4});
  t.Step();
  EXPECT_TRUE(Math::Equal(camera_->GetTransform().Position(), {7, -3, -10}));
  // The test never assigns _Target; the follow took it from the hero published on the manager.
  EXPECT_EQ(follow._Target, Handle<Entity>(*hero_));
}

TEST_F(Follow2DTest, TheClampedFollowStopsTheViewAtTheRoomsEdgeAndCentresInASmallRoom) {
  // The hero's own trigger came first and holds the room role; make the rooms the role.
  RoomTrigger::_Instance.Reset();
  Entity& room = Room({0, 0, 0}, 20, 4);
  auto& follow = camera_->GetEntity().AddComponent<ClampCameraFollow2D>();
  struct Case {
    Vector3 hero;
    // The room reaches 10 to each side and the view 5, so x is held between -5 and 5: a hero at 9
    // gives 5, and one at -40 gives -5.
    Vector2 camera;
  } cases[] = {{{3, 1, 0}, {3, 0}}, {{9, 0, 0}, {5, 0}}, {{-40, 9, 0}, {-5, 0}}};
  for (const Case& c : cases) {
    hero_->GetTransform().SetPosition(c.hero);
    t.Step();
    const Vector3 p = camera_->GetTransform().Position();
    EXPECT_NEAR(p.x, c.camera.x, 1e-4f);
    EXPECT_NEAR(p.y, c.camera.y, 1e-4f);  // 4 high with V = 2.5: held on the centre line
    EXPECT_EQ(p.z, -10);
  }
  EXPECT_EQ(follow._Room, Handle<Entity>(room));
  // A later room does not replace a live one; once the first is gone the next takes the role.
  Entity& narrow = Room({30, 0, 0}, 6, 40);
  EXPECT_EQ(RoomTrigger::_Instance.TryGet(), room.GetComponent<RoomTrigger>());
  t.GetWorld().Destroy(room);
  t.Step();
  narrow.SetActive(false);
  // The trigger that Room added was refused while the first room lived. A fresh one, added while
  // the entity is off, bids for the role when it is switched on.
  narrow.AddComponent<RoomTrigger>();
  narrow.SetActive(true);
  hero_->GetTransform().SetPosition({34, 1, 0});
  t.Step();
  // The room is 6 wide against a view of 10, so x stays on its centre. It is 40 high, so y may
  // range over 17.5 each way and follows the hero to 1.
  EXPECT_NEAR(camera_->GetTransform().Position().x, 30, 1e-4f);
  EXPECT_NEAR(camera_->GetTransform().Position().y, 1, 1e-4f);
}

TEST_F(Follow2DTest, SetMainCameraPublishesItsCamera) {
  camera_->GetEntity().AddComponent<SetMainCamera>();
  t.Step();
  // This fixture leaves _MainCam unset, so the value can have come from SetMainCamera alone.
  EXPECT_EQ(manager_->_MainCam.TryGet(), camera_);
}

}  // namespace
}  // namespace Velmora

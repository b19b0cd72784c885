// The companion: runs after the hero beyond 10 units, stops within 9, keeps doing what it did
// in between.
#include "velmora/movement/navigation/player_follow_npc_character.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/storage/temp_folder.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {
namespace {

class CompanionTest : public ::testing::Test {
 protected:
  void SetUp() override { t.MakeWith<GameManager>("GameManager"); }
  // Any component on the hero's entity can stand for the hero the game manager publishes.
  Entity& Hero(Vector3 at) {
    Entity& e = t.Make("Hero");
    e.GetTransform().SetPosition(at);
    GameManager::_Instance->_Player = Handle<Component>(e.AddComponent<Rigidbody3D>());
    e.GetComponent<Rigidbody3D>()->_UseGravity = false;
    return e;
  }
  PlayerFollowNPCCharacter& Companion(Vector3 at) {
    Entity& e = t.Make("Pet");
    e.GetTransform().SetPosition(at);
    e.AddComponent<Rigidbody3D>()._UseGravity = false;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    for (const char* name : {"Idle", "Run"}) {
      AnimatorState state;
      state._Name = state._Clip = name;
      state._Loop = true;
      layer._States.push_back(state);
    }
    controller->_Layers.push_back(layer);
    e.AddComponent<Animator>()._Controller = controller;
    auto& pet = e.AddComponent<PlayerFollowNPCCharacter>();
    pet._rb = Handle<Rigidbody3D>(e.GetComponent<Rigidbody3D>());
    pet._anim = Handle<Animator>(e.GetComponent<Animator>());
    return pet;
  }
  Testing::TempFolder storage;
  Testing::TestWorld t{1, 0.02f};
};

TEST_F(CompanionTest, BetweenNineAndTenUnitsItKeepsRunningOrKeepsStill) {
  Entity& hero = Hero({0, 0, 0});
  auto& pet = Companion({0, 0, -12});
  pet._Speed = 0;  // so only the rule moves nothing: its state is what is tested
  t.Step(2);
  EXPECT_TRUE(pet._anim->IsInState("Run"));
  EXPECT_NEAR(pet.GetTransform().EulerAngles().y, 0, 0.01f);  // faces the hero along +z
  hero.GetTransform().SetPosition({0, 0, -2.5f});             // 9.5 away
  t.Step(3);
  EXPECT_TRUE(pet._anim->IsInState("Run"));
  hero.GetTransform().SetPosition({0, 0, -4});  // 8 away
  t.Step(2);
  EXPECT_TRUE(pet._anim->IsInState("Idle"));
  EXPECT_EQ(pet._rb->Velocity(), Vector3(0, 0, 0));
  hero.GetTransform().SetPosition({0, 0, -2.5f});
  t.Step(3);
  EXPECT_TRUE(pet._anim->IsInState("Idle"));
}

TEST_F(CompanionTest, RunsAtItsSpeedTowardsTheHero) {
  Hero({0, 0, 0});
  auto& pet = Companion({20, 0, 0});
  t.Step(2);
  EXPECT_TRUE(Math::Equal(pet._rb->Velocity(), {-10, 0, 0}));
}

}  // namespace
}  // namespace Velmora

// The clip lookup among the clips an animation controller plays on its first layer: the current
// state's, the fading state's during a cross-fade, and none for a clip that does not play.
#include "velmora/core/timing/global_action.h"

#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

TEST(GlobalActionTest, FindsAPlayingClipByNameOnTheFirstLayer) {
  Testing::TestWorld t(1, 0.1f);
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  for (const char* name : {"Idle", "Run", "Attack"}) {
    AnimatorState state;
    state._Name = name;
    state._Clip = std::string(name) + " clip";
    layer._States.push_back(state);
  }
  controller->_Layers.push_back(layer);
  auto& anim = t.MakeWith<Animator>("Hero");
  EXPECT_EQ(GlobalAction::GetAnimationClipFromController("Idle clip", anim), nullptr);
  anim._Controller = controller;
  t.Step();
  const auto clip = [&](const char* name) {
    const AnimatorState* state = GlobalAction::GetAnimationClipFromController(name, anim);
    return state ? state->_Name : std::string("none");
  };
  EXPECT_EQ(clip("Idle clip"), "Idle");
  EXPECT_EQ(clip("Run clip"), "none");
  EXPECT_EQ(clip("Idle"), "none");  // a state's name is not its clip's

  anim.CrossFade("Attack", 0.5f);
  t.Step();
  EXPECT_EQ(clip("Attack clip"), "Attack");
  EXPECT_EQ(clip("Idle clip"), "Idle");  // still fading out
  t.Step(6);
  EXPECT_EQ(clip("Idle clip"), "none");
  EXPECT_EQ(clip("Attack clip"), "Attack");
}

}  // namespace
}  // namespace Velmora

#pragma once
// A world for the top-down role-playing components: a game manager (saving into a temporary
// folder), the pool, sound and effects managers, 3D bodies without gravity, and animation
// controllers built from (state, length, loop) lists. One physics step per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "velmora/audio/sound_manager.h"
#include "velmora/combat/effects/vfx_manager.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/heroes/topdown/top_down_rpg_player.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora::Testing {

struct ClipSpec {
  std::string name;
  float length = 1;
  bool loop = true;
};

inline std::shared_ptr<AnimatorController> Controller(const std::vector<ClipSpec>& clips) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  for (const ClipSpec& c : clips) {
    AnimatorState state;
    state._Name = state._Clip = c.name;
    state._Length = c.length;
    state._Loop = c.loop;
    layer._States.push_back(state);
  }
  controller->_Layers.push_back(layer);
  return controller;
}

class RpgTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override {
    t.MakeWith<GameManager>("GameManager");
    // What characters need when they are hurt and die.
    t.MakeWith<PoolManager>("PoolManager");
    t.MakeWith<SoundManager>("SoundManager");
    t.MakeWith<VfxManager>("VfxManager");
  }

  // An entity with a gravity-free body and an animator playing `clips`.
  Entity& Body(const std::string& name, Vector3 position, const std::vector<ClipSpec>& clips) {
    Entity& e = t.Make(name);
    e.GetTransform().SetPosition(position);
    e.AddComponent<Rigidbody3D>()._UseGravity = false;
    e.AddComponent<Animator>()._Controller = Controller(clips);
    return e;
  }

  // The hero, with a 0.5 s one-shot "Attack".
  TopDownRPGPlayer& Hero(Vector3 position = {0, 0, 0}, float speed = 5) {
    Entity& e = Body("Hero", position, {{"Idle"}, {"Run"}, {"Attack", 0.5f, false}});
    auto& hero = e.AddComponent<TopDownRPGPlayer>();
    hero.MaxHealth.SetValue(100);
    hero.Health.SetValue(100);  // the enable hook ran inside AddComponent
    hero._MoveSpeed.SetValue(speed);
    hero._anim = Handle<Animator>(e.GetComponent<Animator>());
    return hero;
  }

  TempFolder storage;
  TestWorld t{1, kStep};
};

}  // namespace Velmora::Testing

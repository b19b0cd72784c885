/*
 * Builds a ready-to-step world in the Arena constructor: floor and pillars first, then the hero
 * and a grid of enemies, and the navigation mesh last. One animator controller is shared by the
 * hero and every enemy. The constructor steps nothing; the caller advances the world and calls
 * Steer to renew the hero's input from the world's clock.
 */
#pragma once
// The top-down arena with enemies chasing a running hero over the navigation mesh: the scene the
// arena benchmark times and the allocation test plays.
#include <cmath>
#include <memory>
#include <vector>

#include "velmora/enemies/topdown/top_down_rpg_simple_follow_enemy.h"
#include "velmora/heroes/topdown/top_down_rpg_player.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/world.h"
#include "velmora/core/game/game_manager.h"

namespace VelmoraBench {

using namespace Velmora;

inline std::shared_ptr<AnimatorController> EnemyController() {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  for (const char* name : {"Idle", "Run", "Attack", "Hit", "Die"}) {
    AnimatorState s;
    // State and clip share one name, so each state refers to its clip by the same string.
    s._Name = s._Clip = name;
    s._Loop = true;
    layer._States.push_back(s);
  }
  controller->_Layers.push_back(layer);
  return controller;
}

struct Arena {
  World world;
  // This pointer and those in enemies are non-owning: they refer to components on entities created
  // in world, so they must not be used after the Arena is gone.
  TopDownRPGPlayer* hero = nullptr;
  std::vector<TopDownRPGSimpleFollowEnemy*> enemies;

  explicit Arena(int count) {
    Entity& floor = world.CreateEntity("Floor");
    floor.SetTag("Ground");
    // Half the thickness of 1 below zero, which puts the walking surface at y = 0.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider3D>()._Size = {160, 1, 160};
    floor.AddComponent<NavMeshSurface>()._Size = {160, 1, 160};
    for (int i = 0; i < 8; ++i) {  // pillars to path around
      Entity& pillar = world.CreateEntity("Pillar");
      // 0.785398 is an eighth of a turn in radians, so the eight pillars stand evenly on a circle
      // of radius 30.
      const float a = i * 0.785398f;
      pillar.GetTransform().SetPosition({30 * std::cos(a), 1, 30 * std::sin(a)});
      pillar.AddComponent<BoxCollider3D>()._Size = {4, 2, 4};
      pillar.AddComponent<NavMeshObstacle>()._Size = {4, 2, 4};
    }
    world.CreateEntity("GameManager").AddComponent<GameManager>();

    auto controller = EnemyController();
    Entity& h = world.CreateEntity("Hero");
    h.AddComponent<Rigidbody3D>()._FreezeRotation = true;
    h.AddComponent<CapsuleCollider3D>();
    h.AddComponent<Animator>()._Controller = controller;
    hero = &h.AddComponent<TopDownRPGPlayer>();
    hero->_anim = Handle<Animator>(h.GetComponent<Animator>());
    hero->_MoveSpeed.SetValue(6);

    // Smallest square grid that holds count: 10 enemies give side 4, with x running -3, -1, 1, 3
    // and three rows used. A count of 0 gives side 0, but the loop that divides by it then never
    // runs.
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
      Entity& e = world.CreateEntity("Enemy");
      e.GetTransform().SetPosition(
          {(i % side - side / 2) * 2.f + 1, 1, (i / side - side / 2) * 2.f + 1});
      auto& body = e.AddComponent<Rigidbody3D>();
      body._FreezeRotation = true;
      e.AddComponent<CapsuleCollider3D>();
      e.AddComponent<Animator>()._Controller = controller;
      auto& enemy = e.AddComponent<TopDownRPGSimpleFollowEnemy>();
      enemy._rb = Handle<Rigidbody3D>(body);
      enemy._anim = Handle<Animator>(e.GetComponent<Animator>());
      enemy._Speed.SetValue(4);
      enemy._FollowDistance.SetValue(1.5f);
      enemies.push_back(&enemy);
    }
    // Comes after the floor's surface and the pillars' obstacles have been added, so they exist
    // when the mesh is built.
    world.GetService<NavigationMesh>().Build();
  }

  // The hero runs round a wide circle, so the chase never ends.
  void Steer() {
    // At 0.3 radians per second the input direction comes full circle in about 21 seconds, always
    // at unit length.
    const float a = static_cast<float>(world.GetTime().TimeSinceStart()) * 0.3f;
    hero->_HorizotalInput.SetValue(std::cos(a));
    hero->_VerticalInput.SetValue(std::sin(a));
  }
};

}  // namespace VelmoraBench

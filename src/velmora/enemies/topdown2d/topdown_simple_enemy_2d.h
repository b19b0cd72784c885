#pragma once
// The top-down 2D shooter's standing enemy: every 3 seconds it checks whether the hero is within
// 5 units; while it is, it faces the hero, plays its attack sprites and raises _AttackEvent once
// each time the attack reaches its second frame. What the attack does is wired in scene data.
#include <memory>
#include <vector>

#include "velmora/combat/character/enemy.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/presentation2d/sprites/sprite_animation.h"

namespace Velmora {

class TopdownSimpleEnemy2D : public Enemy {
  VELMORA_OBJECT(TopdownSimpleEnemy2D, Enemy)
  static void Describe(TypeBuilder<TopdownSimpleEnemy2D>& t);

 public:
  enum class StateEnum { None = 0, Idle = 1, Attack = 2 };
  static constexpr float kCheckPeriod = 3;
  static constexpr float kReach = 5;

  Handle<SpriteRenderer> _renderr;
  SpriteAnimation _anim;
  std::vector<std::shared_ptr<Sprite>> _Idle;
  std::vector<std::shared_ptr<Sprite>> _Attack;
  StateEnum _State = StateEnum::None;
  bool _InRadious = false;
  bool _AttackBool = false;
  BoundEvent<> _AttackEvent;
  float _tang = 0;

 protected:
  void AfterEnabled() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace Velmora

#pragma once
// The stand-alone guard: idles at its post, runs to the enemy it is given, fights it until the
// enemy is switched off (or gone), then walks back to its post. A new target is taken up only
// while idle. Its post is where it stands when it is switched on.
#include "velmora/combat/character/player.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/animation/animator.h"
#include "velmora/movement/path/travel2d.h"

namespace Velmora {

class TowerDefensePlayer2D : public Player {
  VELMORA_OBJECT(TowerDefensePlayer2D, Player)
  static void Describe(TypeBuilder<TowerDefensePlayer2D>& t);

 public:
  enum class States : int {
    None = 0,
    Idle = 1,
    FollowEnemy = 2,
    Attack = 3,
    BackToOriginalPos = 4
  };

  // Within this 2D distance the guard fights where it stands.
  static constexpr float kReach = 1;
  // It stops this far along the enemy's right side.
  static constexpr float kStandOff = 0.5f;

  Handle<Animator> _anim;
  FloatReference _Speed;
  FloatReference _AttackPower;
  Handle<Entity> _Target;
  Vector3 _OriginalPos{0, 0, 0};
  States _State = States::Idle;
  States _DeltaState = States::None;

  Handle<Entity> Target() const { return _Target; }
  void Target(Entity& value) { _Target = Handle<Entity>(value); }
  // One hit on the target's enemy side; called by the attack animation.
  void AttackEvent();

 protected:
  void OnCreate() override;
  void AfterEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void TravelTo(Vector3 point, States then);

  Travel2D travel_;
  States startState_ = States::Idle;
};

}  // namespace Velmora

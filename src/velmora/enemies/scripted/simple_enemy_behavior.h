#pragma once
// A boss or set-piece enemy driven by a designer-made loop of steps. Each step plays an animation,
// switches its entities on while it lasts and ends by charging at where the hero stood when it
// began, by the end of its animation, after three seconds, or by charging back to where the enemy
// first stood. Then its entities go off and the next step starts (after the last, the first). The
// enemy acts only while some camera sees it; off screen it freezes mid-step.
#include <string>
#include <vector>

#include "velmora/combat/character/enemy.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics3d/rigidbody3d.h"

namespace Velmora {

class SimpleEnemyBehavior : public Enemy {
  VELMORA_OBJECT(SimpleEnemyBehavior, Enemy)
  static void Describe(TypeBuilder<SimpleEnemyBehavior>& t);

 public:
  enum class StateEndTypeEnum : int {
    None = 0,
    FollowPlayerComplete = 1,
    AnimationOver = 2,
    TimeUp = 3,
    BacktoOriginalPosComplete = 4,
  };

  class SimpleEnemyBehaviorClass {
    VELMORA_RECORD(SimpleEnemyBehaviorClass)
    static void Describe(TypeBuilder<SimpleEnemyBehaviorClass>& t);

   public:
    std::string _AnimationName;
    StateEndTypeEnum _EndType = StateEndTypeEnum::None;
    std::vector<Handle<Entity>> _ActiveObjects;
  };

  static constexpr float kChargeSpeed = 10;    // units per second
  static constexpr float kArriveDistance = 1;  // a charge ends this close to its point
  static constexpr float kTimeUpSeconds = 3;

  std::vector<SimpleEnemyBehaviorClass> _Behaviors;
  int _CurrentBehaviorIndex = 0;
  Handle<Rigidbody3D> _rb;
  Handle<Animator> _anim;
  int _deltaBehaviorIndex = -1;
  Vector3 _playerPos{0, 0, 0};
  bool _IsScreen = false;
  float _timesUpTang = 0;
  float _time = 0;
  Vector3 _originalPos{0, 0, 0};

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnBecameVisible() override { _IsScreen = true; }
  void OnBecameInvisible() override { _IsScreen = false; }

 private:
  void StartStep(const SimpleEnemyBehaviorClass& step);
  // True once the charge has come within kArriveDistance of `point`.
  bool ChargeTowards(Vector3 point);
  void FaceHorizontally(Vector3 point);
  void NextStep();
};

}  // namespace Velmora

#include "velmora/enemies/scripted/simple_enemy_behavior.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(SimpleEnemyBehavior);
VELMORA_ENUM_NAMES(SimpleEnemyBehavior::StateEndTypeEnum, None, FollowPlayerComplete, AnimationOver,
                   TimeUp, BacktoOriginalPosComplete);

void SimpleEnemyBehavior::SimpleEnemyBehaviorClass::Describe(
    TypeBuilder<SimpleEnemyBehaviorClass>& t) {
  t.Field("_AnimationName", &SimpleEnemyBehaviorClass::_AnimationName)
      .Field("_EndType", &SimpleEnemyBehaviorClass::_EndType)
      .Field("_ActiveObjects", &SimpleEnemyBehaviorClass::_ActiveObjects);
}

void SimpleEnemyBehavior::Describe(TypeBuilder<SimpleEnemyBehavior>& t) {
  t.Needs("GameManager", "to find the hero");
  t.Field("_Behaviors", &SimpleEnemyBehavior::_Behaviors)
      .Field("_CurrentBehaviorIndex", &SimpleEnemyBehavior::_CurrentBehaviorIndex)
      .Field("_rb", &SimpleEnemyBehavior::_rb)
      .Field("_anim", &SimpleEnemyBehavior::_anim)
      .RunTime("_deltaBehaviorIndex", &SimpleEnemyBehavior::_deltaBehaviorIndex)
      .RunTime("_playerPos", &SimpleEnemyBehavior::_playerPos)
      .RunTime("_IsScreen", &SimpleEnemyBehavior::_IsScreen)
      .RunTime("_timesUpTang", &SimpleEnemyBehavior::_timesUpTang)
      .Field("_time", &SimpleEnemyBehavior::_time)
      .RunTime("_originalPos", &SimpleEnemyBehavior::_originalPos);
}

void SimpleEnemyBehavior::OnFirstFrame() { _originalPos = GetTransform().Position(); }

void SimpleEnemyBehavior::OnFrame() {
  if (!_IsScreen) return;
  if (_Behaviors.empty()) throw Fault(GetEntity().Path() + ": SimpleEnemyBehavior has no steps");
  // The index is exposed through Describe, so a value set from outside may not fit the list. It is
  // checked here because operator[] on a vector checks nothing.
  if (_CurrentBehaviorIndex < 0 || _CurrentBehaviorIndex >= static_cast<int>(_Behaviors.size())) {
    throw IndexOutOfRange(_CurrentBehaviorIndex, static_cast<long long>(_Behaviors.size()));
  }
  const SimpleEnemyBehaviorClass& step = _Behaviors[_CurrentBehaviorIndex];
  // The last started index begins at -1, which no valid index equals, so the first visible frame
  // starts a step instead of testing its end.
  if (_CurrentBehaviorIndex != _deltaBehaviorIndex) {
    StartStep(step);
    return;
  }
  switch (step._EndType) {
    case StateEndTypeEnum::FollowPlayerComplete:
      if (ChargeTowards(_playerPos)) NextStep();
      break;
    case StateEndTypeEnum::AnimationOver:
      FaceHorizontally(_playerPos);
      // _time holds the progress read on an earlier frame, so the step ends one frame after the
      // animation reaches 1: a frame reads 1.02, the next one moves on. Without the reset to 0,
      // the next step of this kind would end at its first test.
      if (_time >= 1) {
        NextStep();
        _time = 0;
      } else {
        _time = _anim->NormalizedTime(0);
      }
      break;
    case StateEndTypeEnum::TimeUp:
      // With frames of 0.5 s, six frames bring the count to 3 and the seventh ends the step.
      if (_timesUpTang < kTimeUpSeconds) {
        _timesUpTang += GetTime().DeltaTime();
      } else {
        NextStep();
        _timesUpTang = 0;
      }
      break;
    case StateEndTypeEnum::BacktoOriginalPosComplete:
      // The way home: a charge at the point where the enemy stood at its first frame.
      if (ChargeTowards(_originalPos)) NextStep();
      break;
    case StateEndTypeEnum::None:
      // Nothing ends such a step from within; it lasts until the index is changed from outside.
      break;
  }
}

void SimpleEnemyBehavior::StartStep(const SimpleEnemyBehaviorClass& step) {
  if (Animator* anim = _anim.TryGet()) anim->CrossFade(step._AnimationName, 0);
  // ChargeTowards does not brake on arrival, so the speed of a finished charge is taken away here,
  // before the next step begins.
  if (Rigidbody3D* body = _rb.TryGet()) body->SetVelocity({0, 0, 0});
  GameManager& manager = *GameManager::_Instance;
  Component& hero = *manager._Player;
  // Sampled once per start: a hero who moves away afterwards is not followed.
  _playerPos = hero.GetTransform().Position();
  for (const Handle<Entity>& e : step._ActiveObjects) e->SetActive(true);
  // Recorded last, so if anything above throws, the step still counts as not started and is tried
  // again on the next visible frame.
  _deltaBehaviorIndex = _CurrentBehaviorIndex;
}

bool SimpleEnemyBehavior::ChargeTowards(Vector3 point) {
  const Vector3 position = GetTransform().Position();
  // The distance includes height, so a point far above or below is not reached by standing under
  // or over it.
  if (Math::Distance(position, point) <= kArriveDistance) return true;
  const Vector3 d = Math::Normalize(point - position);
  // The velocity is replaced, not added to, so the pace stays at 10 whatever the distance. For a
  // point at offset (3, 0, 4) the direction is (0.6, 0, 0.8) and the velocity (6, 0, 8).
  _rb->SetVelocity(d * kChargeSpeed);
  const Vector3 flat{d.x, 0, d.z};
  // A point straight above or below leaves no horizontal direction to look along; the enemy then
  // keeps its heading.
  if (Math::Magnitude(flat) > Math::kNormalizeEpsilon)
    GetTransform().SetRotation(Math::LookRotation(flat, Math::kUp));
  return false;
}

void SimpleEnemyBehavior::FaceHorizontally(Vector3 point) {
  const Vector3 to = point - GetTransform().Position();
  const Vector3 flat{to.x, 0, to.z};
  if (Math::Magnitude(flat) > Math::kNormalizeEpsilon)
    GetTransform().SetRotation(Math::LookRotation(flat, Math::kUp));
}

void SimpleEnemyBehavior::NextStep() {
  // Must run before the index moves, since the index still names the step whose entities go off.
  for (const Handle<Entity>& e : _Behaviors[_CurrentBehaviorIndex]._ActiveObjects) {
    e->SetActive(false);
  }
  _CurrentBehaviorIndex = (_CurrentBehaviorIndex + 1) % static_cast<int>(_Behaviors.size());
}

}  // namespace Velmora

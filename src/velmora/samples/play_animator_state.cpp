/*
 * Adds Play to the inherited _OnAllAction once created, so the base class decides the moments and
 * this class only supplies the cross-fade.
 */
#include "velmora/samples/play_animator_state.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void PlayAnimatorState::Describe(TypeBuilder<PlayAnimatorState>& t) {
  t.Field("_Animator", &PlayAnimatorState::_Animator)
      .Field("_State", &PlayAnimatorState::_State)
      .Field("_Layer", &PlayAnimatorState::_Layer)
      .Field("_FadeTime", &PlayAnimatorState::_FadeTime);
  t.Operation("Play", &PlayAnimatorState::Play);
}

void PlayAnimatorState::AfterCreated() {
  // Checked before the hook is added, so a missing animator shows up at creation. Play itself
  // passes over an empty handle silently and would hide the mistake.
  if (!_Animator) throw Fault(DebugName() + " has no animator to play");
  _OnAllAction.Add(this, &PlayAnimatorState::Play);
}

void PlayAnimatorState::Play() {
  // The animator may have been destroyed since; then there is nothing left to move.
  if (Animator* animator = _Animator.TryGet()) animator->CrossFade(_State, _FadeTime, _Layer);
}

VELMORA_REGISTER(PlayAnimatorState);

}  // namespace Velmora

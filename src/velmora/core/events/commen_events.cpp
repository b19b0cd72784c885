/*
 * Turns host hooks into callbacks: a hook checks its flag and hands the chosen moment to Raise,
 * which runs that moment's callback and then `_OnAllAction`. The start moment is the exception and
 * runs its own callback alone. OnCreate also connects the character's damage and death signals to
 * Raise, then lets derived components attach their actions through AfterCreated.
 */
#include "velmora/core/events/commen_events.h"

#include "velmora/core/events/character_signals.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void CommenEvents::Describe(TypeBuilder<CommenEvents>& t) {
  t.Field("_OnStart", &CommenEvents::_OnStart)
      .Field("_OnUpdate", &CommenEvents::_OnUpdate)
      .Field("_OnEnable", &CommenEvents::_OnEnable)
      .Field("_OnDisable", &CommenEvents::_OnDisable)
      .Field("_OnDamage", &CommenEvents::_OnDamage)
      .Field("_onDie", &CommenEvents::_onDie)
      .Field("_onTrigger2DEnter", &CommenEvents::_onTrigger2DEnter)
      .Field("_onTrigger2DExit", &CommenEvents::_onTrigger2DExit)
      .Field("_onTrigger2DStay", &CommenEvents::_onTrigger2DStay)
      .Field("_OnPlayerTrigger2DEnter", &CommenEvents::_OnPlayerTrigger2DEnter)
      .Field("_OnPlayerTrigger2dExit", &CommenEvents::_OnPlayerTrigger2dExit);
}

void CommenEvents::Raise(const Callback<>& moment) const {
  moment.Invoke();
  _OnAllAction.Invoke();
}

void CommenEvents::OnCreate() {
  if (_OnStart) _OnStarAction.Invoke();
  // The two character flags are read once, here: setting `_OnDamage` or `_onDie` later connects
  // nothing, and on an entity without ICharacterSignals both are ignored.
  ICharacterSignals* character = GetComponent<ICharacterSignals>();
  if (_OnDamage && character) {
    character->DamageSignal().Add([this] { Raise(_OnDamageAction); }, this);
  }
  if (_onDie && character) {
    character->DeathSignal().Add([this] { Raise(_OnDieAction); }, this);
  }
  AfterCreated();
}

void CommenEvents::OnFrame() {
  if (_OnUpdate) Raise(_OnUpdateAction);
  // Runs whether or not `_OnUpdate` is set, so a derived component gets its tick without the flag.
  AfterTick();
}

void CommenEvents::OnEnable() {
  if (_OnEnable) Raise(_OnEnableAction);
}

void CommenEvents::OnDisable() {
  if (_OnDisable) Raise(_OnDisableAction);
}

void CommenEvents::OnTriggerEnter2D(Entity& other) {
  if (_onTrigger2DEnter) Raise(_OnTrigger2DEnterAction);
  // Separately: with both flags, a contact with the player runs _OnAllAction twice.
  if (_OnPlayerTrigger2DEnter && other.GetComponent<IPlayerSide>()) {
    Raise(_OnPlayerTrigger2DEnterAction);
  }
}

void CommenEvents::OnTriggerExit2D(Entity& other) {
  if (_onTrigger2DExit) Raise(_OnTrigger2DExitAction);
  // As on entry, the player also counts for the plain exit above, so both flags together run
  // `_OnAllAction` twice.
  if (_OnPlayerTrigger2dExit && other.GetComponent<IPlayerSide>()) {
    Raise(_OnPlayerTrigger2dExitAction);
  }
}

void CommenEvents::OnTriggerStay2D(Entity&) {
  if (_onTrigger2DStay) Raise(_OnTrigger2DStayAction);
}

VELMORA_REGISTER(CommenEvents);

}  // namespace Velmora

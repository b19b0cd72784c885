#include "velmora/progression/skills/easy_skill_animation_event.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/skills/easy_skill_manager.h"

namespace Velmora {

VELMORA_REGISTER(EasySkillAnimationEvent);
VELMORA_REGISTER(EasySkillAnimationEventUnit);

void EasySkillAnimationEvent::Describe(TypeBuilder<EasySkillAnimationEvent>& t) {
  t.Needs("EasySkillManager", "to cast on the animation event");
  t.RunTime("_done", &EasySkillAnimationEvent::_done)
      .Field("_OnAttack", &EasySkillAnimationEvent::_OnAttack);
  t.Operation("Attack", &EasySkillAnimationEvent::Attack);
}

void EasySkillAnimationEvent::OnFrame() {
  // Subscribes once per enabled period; without the flag, each frame would add another
  // subscription.
  if (_done) return;
  EasySkillManager::_Instance->_OnAttack.Add(this, &EasySkillAnimationEvent::Attack);
  _done = true;
}

void EasySkillAnimationEvent::OnDisable() {
  // The manager may already be gone when this component is disabled, and then there is nothing to
  // unsubscribe from.
  if (EasySkillManager* book = EasySkillManager::_Instance.TryGet()) {
    book->_OnAttack.Remove(this, &EasySkillAnimationEvent::Attack);
  }
  // Lets the next frame after re-enabling subscribe again.
  _done = false;
}

void EasySkillAnimationEventUnit::Describe(TypeBuilder<EasySkillAnimationEventUnit>& t) {
  t.Needs("EasySkillManager", "to cast on the animation event");
  t.Operation("Attack", &EasySkillAnimationEventUnit::Attack);
}

void EasySkillAnimationEventUnit::Attack() { EasySkillManager::_Instance->_OnAttack.Invoke(); }

}  // namespace Velmora

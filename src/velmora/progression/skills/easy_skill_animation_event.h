#pragma once
// The relays between the hero's skill animation and the skill weapons: the unit on the animated
// model fires the skill book's attack callback at the striking moment, and every enabled relay
// passes it on to its own bound event.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class EasySkillAnimationEvent : public Component {
  VELMORA_OBJECT(EasySkillAnimationEvent, Component)
  static void Describe(TypeBuilder<EasySkillAnimationEvent>& t);

 public:
  BoundEvent<> _OnAttack;
  void Attack() { _OnAttack.Invoke(); }

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool _done = false;
};

class EasySkillAnimationEventUnit : public Component {
  VELMORA_OBJECT(EasySkillAnimationEventUnit, Component)
  static void Describe(TypeBuilder<EasySkillAnimationEventUnit>& t);

 public:
  void Attack();
};

}  // namespace Velmora

#pragma once
// Raises _OnAllDeactivated at every check (a little over once a second) while every direct child,
// active or not, is a character that is not alive; true with no children. Every child must be a
// character: one without a BaseCharacter is a missing reference.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class IfAllChildObjectsDead : public Component {
  VELMORA_OBJECT(IfAllChildObjectsDead, Component)
  static void Describe(TypeBuilder<IfAllChildObjectsDead>& t);

 public:
  BoundEvent<> _OnAllDeactivated;
  float tang = 0;

  void Check();

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

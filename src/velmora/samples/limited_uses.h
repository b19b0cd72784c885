#pragma once
// Sample glue for a button with a few uses (the arena's heals): Use raises _OnUse and counts one
// off _Left while some are left, and does nothing after. _Left starts at _Uses with the scene,
// as it is a shared value that outlives it; a label can show it.
#include "velmora/core/values/int_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class LimitedUses : public Component {
  VELMORA_OBJECT(LimitedUses, Component)
  static void Describe(TypeBuilder<LimitedUses>& t);

 public:
  int _Uses = 3;
  IntReference _Left;
  BoundEvent<> _OnUse;

  void Use();

 protected:
  void OnCreate() override { _Left.SetValue(_Uses); }
};

}  // namespace Velmora

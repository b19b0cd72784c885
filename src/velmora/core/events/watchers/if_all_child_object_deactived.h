#pragma once
// Raises _OnAllDeactivated at every check (a little over once a second) while every direct child
// is inactive in the scene; true with no children.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class IfAllChildObjectDeactived : public Component {
  VELMORA_OBJECT(IfAllChildObjectDeactived, Component)
  static void Describe(TypeBuilder<IfAllChildObjectDeactived>& t);

 public:
  BoundEvent<> _OnAllDeactivated;
  float tang = 0;

  void Check();

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

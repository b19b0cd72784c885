#pragma once
// A 3D trigger filter that passes entities whose tag equals the name, read at each contact.
#include "velmora/core/values/string_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TriggerTag3D : public Component {
  VELMORA_OBJECT(TriggerTag3D, Component)
  static void Describe(TypeBuilder<TriggerTag3D>& t);

 public:
  StringReference _TagName;
  BoundEvent<> _OnTrggierEnter;
  BoundEvent<> _OnVolumeExit;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
  void OnTriggerExit3D(Entity& other) override;
};

}  // namespace Velmora

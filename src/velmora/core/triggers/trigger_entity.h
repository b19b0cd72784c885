#pragma once
// Trigger filters that pass one given entity: the one the reference names at the moment of contact,
// so a reference that changes (an entity variable set elsewhere) changes what passes.
#include "velmora/core/values/entity_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Trigger2D : public Component {
  VELMORA_OBJECT(Trigger2D, Component)
  static void Describe(TypeBuilder<Trigger2D>& t);

 public:
  EntityReference TargetObject;
  BoundEvent<> OnTrggierEnter;
  BoundEvent<> OnVolumeExit;

 protected:
  void OnTriggerEnter2D(Entity& other) override;
  void OnTriggerExit2D(Entity& other) override;
};

class Trigger3D : public Component {
  VELMORA_OBJECT(Trigger3D, Component)
  static void Describe(TypeBuilder<Trigger3D>& t);

 public:
  EntityReference _TargetObject;
  BoundEvent<> _OnTrggierEnter;
  BoundEvent<> _OnVolumeExit;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
  void OnTriggerExit3D(Entity& other) override;
};

}  // namespace Velmora

/*
 * Forwards volume contacts straight to bound events, one component for 2D contacts and one for 3D.
 * The touching entity is dropped on the way, so listeners learn that something crossed the
 * boundary but not what.
 */
#pragma once
// Trigger filters that pass every entity entering or leaving the volume.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TriggerAny2D : public Component {
  VELMORA_OBJECT(TriggerAny2D, Component)
  static void Describe(TypeBuilder<TriggerAny2D>& t);

 public:
  BoundEvent<> OnTrggierEnter;
  BoundEvent<> OnVolumeExit;

 protected:
  // Nothing is counted: two entities entering in turn raise this event twice.
  void OnTriggerEnter2D(Entity&) override { OnTrggierEnter.Invoke(); }
  void OnTriggerExit2D(Entity&) override { OnVolumeExit.Invoke(); }
};

class TriggerAny3D : public Component {
  VELMORA_OBJECT(TriggerAny3D, Component)
  static void Describe(TypeBuilder<TriggerAny3D>& t);

 public:
  BoundEvent<> _OnTrggierEnter;
  BoundEvent<> _OnVolumeExit;

 protected:
  void OnTriggerEnter3D(Entity&) override { _OnTrggierEnter.Invoke(); }
  void OnTriggerExit3D(Entity&) override { _OnVolumeExit.Invoke(); }
};

}  // namespace Velmora

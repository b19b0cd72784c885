#pragma once
// Sample glue for the tap-to-move hero: bound to the tap area's click, it makes the live enemy
// nearest the tapped point (within _Radius, on the ground plane) the hero's target, and moves the
// point to _StandOff in front of that enemy on the hero's side, so the hero stops at striking
// distance. A tap on open ground clears the target.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TapTargetPicker : public Component {
  VELMORA_OBJECT(TapTargetPicker, Component)
  static void Describe(TypeBuilder<TapTargetPicker>& t);

 public:
  Handle<Entity> _Hero;
  Vector3Reference _TargetPos;  // shared with the tap area and the hero
  EntityReference _Target;      // shared with the hero
  float _Radius = 1.5f;
  float _StandOff = 1.4f;

  void Pick();
};

}  // namespace Velmora

#pragma once
// Turns Object towards its target every frame by at most SmoothTime degrees per second, about the
// up axis of this component's own entity; only while this entity is seen by a camera, unless
// LookOutsideTheCamera. Nothing turns while the target is missing.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class LookUpdate : public Component {
  VELMORA_OBJECT(LookUpdate, Component)
  static void Describe(TypeBuilder<LookUpdate>& t);

 public:
  Handle<Entity> Object;  // the one to turn
  EntityReference Target;
  FloatReference SmoothTime;  // degrees per second
  bool LookOutsideTheCamera = false;
  bool IsVisible = false;

  void _LookUpdateObject();

 protected:
  void OnFrame() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

}  // namespace Velmora

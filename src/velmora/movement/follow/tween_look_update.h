#pragma once
// Asks the tweening service every frame to turn Target towards LookTarget (about Axis only, or all
// axes when empty) with a catch-up time; only while this entity is seen by a camera, unless
// LookOutsideTheCamera. Nothing turns while either is missing.
#include <string>

#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TweenLookUpdate : public Component {
  VELMORA_OBJECT(TweenLookUpdate, Component)
  static void Describe(TypeBuilder<TweenLookUpdate>& t);

 public:
  Handle<Entity> Target;  // the one to turn
  EntityReference LookTarget;
  std::string Axis;  // "x", "y", "z", or empty for all
  FloatReference Time;
  bool LookOutsideTheCamera = false;
  bool IsVisible = false;

  void _LookUpdateObject();

 protected:
  void OnFrame() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

}  // namespace Velmora

#pragma once
// Raises VisibleCallback when the entity's renderer comes into any camera's view, and
// InvisibleCallback when it leaves all of them.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class VisibleEvents : public Component {
  VELMORA_OBJECT(VisibleEvents, Component)
  static void Describe(TypeBuilder<VisibleEvents>& t);

 public:
  BoundEvent<> VisibleCallback;
  BoundEvent<> InvisibleCallback;

 protected:
  void OnBecameVisible() override { VisibleCallback.Invoke(); }
  void OnBecameInvisible() override { InvisibleCallback.Invoke(); }
};

}  // namespace Velmora

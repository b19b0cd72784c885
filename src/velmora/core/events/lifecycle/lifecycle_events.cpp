/*
 * Describes and registers the two components that pass host hooks on to bound events; the
 * forwarding itself is inline in their headers.
 */
#include "velmora/core/events/lifecycle/object_events.h"
#include "velmora/core/events/lifecycle/visible_events.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void ObjectEvents::Describe(TypeBuilder<ObjectEvents>& t) {
  // The described names are strings of their own, so renaming a member in C++ leaves the name used
  // here unchanged.
  t.Field("AwakeCallback", &ObjectEvents::AwakeCallback)
      .Field("OnEnableCallback", &ObjectEvents::OnEnableCallback)
      .Field("OnStartCallback", &ObjectEvents::OnStartCallback)
      .Field("OnDisableCallback", &ObjectEvents::OnDisableCallback);
}

void VisibleEvents::Describe(TypeBuilder<VisibleEvents>& t) {
  t.Field("VisibleCallback", &VisibleEvents::VisibleCallback)
      .Field("InvisibleCallback", &VisibleEvents::InvisibleCallback);
}

VELMORA_REGISTER(ObjectEvents);
VELMORA_REGISTER(VisibleEvents);

}  // namespace Velmora

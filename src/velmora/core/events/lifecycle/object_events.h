#pragma once
// Turns the host's lifecycle moments into bound events for designers.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ObjectEvents : public Component {
  VELMORA_OBJECT(ObjectEvents, Component)
  static void Describe(TypeBuilder<ObjectEvents>& t);

 public:
  BoundEvent<> AwakeCallback;      // create hook
  BoundEvent<> OnEnableCallback;   // enable hook
  BoundEvent<> OnStartCallback;    // first-frame hook
  BoundEvent<> OnDisableCallback;  // disable hook

 protected:
  void OnCreate() override { AwakeCallback.Invoke(); }
  void OnEnable() override { OnEnableCallback.Invoke(); }
  void OnFirstFrame() override { OnStartCallback.Invoke(); }
  void OnDisable() override { OnDisableCallback.Invoke(); }
};

}  // namespace Velmora

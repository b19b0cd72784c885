#pragma once
// Answers a GameEvent with its Response while enabled: it registers in its enable hook and leaves
// in its disable hook. Without an Event both hooks are missing references.
#include <memory>

#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class GameEvent;

class GameEventListener : public Component {
  VELMORA_OBJECT(GameEventListener, Component)
  static void Describe(TypeBuilder<GameEventListener>& t);

 public:
  std::shared_ptr<GameEvent> Event;
  BoundEvent<> Response;

  void OnEventRaised();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmora

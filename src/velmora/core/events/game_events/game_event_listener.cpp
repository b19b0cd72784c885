/*
 * Ties a listener's enabled time to its place in the event's list, so that raising the event
 * reaches OnEventRaised, which passes the call on to Response.
 */
#include "velmora/core/events/game_events/game_event_listener.h"

#include "velmora/core/events/game_events/game_event.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void GameEventListener::Describe(TypeBuilder<GameEventListener>& t) {
  t.Field("Event", &GameEventListener::Event).Field("Response", &GameEventListener::Response);
  t.Operation("OnEventRaised", &GameEventListener::OnEventRaised);
}

void GameEventListener::OnEnable() {
  if (!Event) throw MissingReference("GameEvent");
  Event->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
  if (!Event) throw MissingReference("GameEvent");
  // Leaves whichever event the field holds now, so Event has to stay the same from enable to
  // disable.
  Event->UnregisterListener(*this);
}

void GameEventListener::OnEventRaised() { Response.Invoke(); }

VELMORA_REGISTER(GameEventListener);

}  // namespace Velmora

/*
 * Keeps a list of listener handles and, on Raise, calls the listeners from the last registered to
 * the first.
 */
#include "velmora/core/events/game_events/game_event.h"

#include <algorithm>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void GameEvent::Describe(TypeBuilder<GameEvent>& t) {
  t.RunTime("_EventListeners", &GameEvent::_EventListeners);
  t.Operation("Raise", &GameEvent::Raise)
      .Operation("RegisterListener", &GameEvent::RegisterListener)
      .Operation("UnregisterListener", &GameEvent::UnregisterListener);
}

void GameEvent::Raise() {
  // Backwards, so a listener that unregisters itself while responding shifts only entries already
  // visited: with 3 listeners, erasing the one at 1 moves the last into slot 1, and the loop goes
  // on to 0.
  for (size_t i = _EventListeners.size(); i-- > 0;) {
    // A response may have unregistered several listeners.
    if (i >= _EventListeners.size()) continue;
    // A handle that no longer resolves is passed over but stays in the list.
    if (GameEventListener* listener = _EventListeners[i].TryGet()) listener->OnEventRaised();
  }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
  const Handle<GameEventListener> handle(listener);
  // Registering twice keeps a single entry, so one Raise calls the listener once and one
  // unregistration removes it.
  if (std::find(_EventListeners.begin(), _EventListeners.end(), handle) != _EventListeners.end()) {
    return;
  }
  _EventListeners.push_back(handle);
}

void GameEvent::UnregisterListener(GameEventListener& listener) {
  const Handle<GameEventListener> handle(listener);
  auto it = std::find(_EventListeners.begin(), _EventListeners.end(), handle);
  if (it != _EventListeners.end()) _EventListeners.erase(it);
}

VELMORA_REGISTER(GameEvent);

}  // namespace Velmora

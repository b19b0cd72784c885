#pragma once
// A global event as a shared asset: enabled listeners register with it, and raising it runs them
// from the most recently registered to the first. The list is run-time only and starts empty.
#include <vector>

#include "velmora/core/events/game_events/game_event_listener.h"
#include "velmora/host/assets/data_asset.h"
#include "velmora/host/core/handle.h"

namespace Velmora {

class GameEvent : public DataAsset {
  VELMORA_OBJECT(GameEvent, DataAsset)
  static void Describe(TypeBuilder<GameEvent>& t);

 public:
  std::vector<Handle<GameEventListener>> _EventListeners;

  // Listeners that register or unregister while it runs are tolerated.
  void Raise();
  // Once only: a listener already in the list is not added again.
  void RegisterListener(GameEventListener& listener);
  void UnregisterListener(GameEventListener& listener);
};

}  // namespace Velmora

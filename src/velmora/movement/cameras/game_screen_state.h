#pragma once
// What the camera rig asks of the game screen switcher, which sits in a layer above: whether the
// game is showing a cinematic. The switcher implements IGameScreenState and takes the role with
// SetGameScreenState when it takes its own instance; the role is the world's, like the managers'.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

class IGameScreenState {
 public:
  virtual ~IGameScreenState() = default;
  virtual bool InCinematicState() const = 0;
};

struct GameScreenStateRole {
  Handle<Component> screen;  // a component that implements IGameScreenState
};

// The screen that holds the role in the running world; null when none does or it was destroyed.
inline IGameScreenState* CurrentGameScreenState() {
  World* world = World::Current();
  if (!world) return nullptr;
  Component* screen = world->State<GameScreenStateRole>().screen.TryGet();
  return screen ? dynamic_cast<IGameScreenState*>(screen) : nullptr;
}

template <class Screen>
void SetGameScreenState(Screen& screen) {
  static_assert(std::is_base_of_v<IGameScreenState, Screen>);
  screen.GetWorld().template State<GameScreenStateRole>().screen =
      Handle<Component>(static_cast<Component&>(screen));
}

}  // namespace Velmora

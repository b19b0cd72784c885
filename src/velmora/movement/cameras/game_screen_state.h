#pragma once
// What the camera rig asks of the game screen switcher, which sits in a layer above: whether the
// game is showing a cinematic. The switcher implements IGameScreenState and takes the role
// (GameScreenState::_Role.Take(*this)) when it takes its own instance. While nobody holds the role
// the rig counts the game as in play.
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class IGameScreenState {
 public:
  virtual ~IGameScreenState() = default;
  virtual bool InCinematicState() const = 0;
};

struct GameScreenState {
  static inline WorldRole<IGameScreenState> _Role{"GameManagerUi"};
};

}  // namespace Velmora

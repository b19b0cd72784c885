#pragma once
// A game folder (or one of its scene files) opened in a world of its own, its first scene loaded
// (expected to load without a file error) and, when one is named, a recording playing: how the
// scenario tests start a play in process.
#include <memory>
#include <string>

#include "velmora/host/files/game_folder.h"
#include "velmora/host/scene/world.h"

namespace Velmora::Testing {

class GamePlay {
 public:
  // `recording` is the path of an input recording, or empty for none.
  GamePlay(const std::string& path, const std::string& recording);
  World& GetWorld() { return world_; }

 private:
  GameFolder game_;
  World world_;
  std::shared_ptr<SceneFiles> files_;
};

}  // namespace Velmora::Testing

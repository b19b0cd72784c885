#pragma once
// Checks a game folder without playing it: every scene, template and data-asset file is read and
// built as the game would, and every error is kept, each naming its file and the place in it.
#include <string>
#include <vector>

namespace Velmora {

struct GameCheck {
  std::vector<std::string> errors;
  // What the design rules found that the game still plays (design_rules.h).
  std::vector<std::string> warnings;
  int scenes = 0, templates = 0, assets = 0;  // files checked, by kind
};

// `path` is what velmora-play takes: a game folder, its game.json or a scene file. JSON files of
// the folder are told apart by their top-level key: "entities" (a scene), "entity" (a template),
// "type" (a data asset); game.json is the folder's own.
GameCheck CheckGame(const std::string& path);

}  // namespace Velmora

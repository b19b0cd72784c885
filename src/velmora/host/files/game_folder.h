#pragma once
// A game folder: game.json names the first scene and every scene file, by scene name, and may
// say which shapes of screen its scenes play in:
//   {"name": "Sample", "firstScene": "Main", "scenes": {"Main": "scenes/main.json"},
//    "orientations": ["landscape"], "sceneOrientations": {"Main": ["landscape", "portrait"]}}
// A lone scene file can be played too: its game folder is the nearest folder above it that holds a
// game.json (else its own folder), and its scene is named after the file ("arena" for arena.json)
// unless that game.json lists it under another name.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "velmora/host/files/scene_files.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {

class GameFolder {
 public:
  // `path` is a game folder, its game.json, or a scene file. Throws a Fault with a clear message
  // when it is none of these, when game.json is bad, or when a listed scene file is missing.
  static GameFolder Open(const std::string& path);

  const std::string& Root() const { return root_; }
  const std::string& Name() const { return name_; }
  const std::string& FirstScene() const { return firstScene_; }
  // The shapes a scene plays in: game.json's "sceneOrientations" for it, else its
  // "orientations", else both. Loading the scene sets the screen's (letterboxing the other shape).
  Orientations OrientationsOf(const std::string& scene) const;
  // Scene names and their files (relative to the root), in the order game.json lists them.
  const std::vector<std::pair<std::string, std::string>>& Scenes() const { return scenes_; }
  // The file of a scene, or "" for a name the folder does not list.
  std::string FileOf(const std::string& scene) const;

  // Registers every scene with the world, so LoadScene("Levels") reads its file when it runs.
  // The returned loader also serves templates and reports the last scene-file error.
  std::shared_ptr<SceneFiles> Register(World& world) const;

 private:
  std::string root_;
  std::string name_;
  std::string firstScene_;
  std::vector<std::pair<std::string, std::string>> scenes_;
  Orientations orientations_ = Orientations::Both;
  std::vector<std::pair<std::string, Orientations>> sceneOrientations_;
};

}  // namespace Velmora

#pragma once
// Live reload for the player: watches the designer files (.json) of the game folder and loads the
// current scene again from them. Every file is checked first in a scratch world, so a file with
// errors leaves the running scene exactly as it was, and the errors come back to be shown.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/files/scene_files.h"

namespace Velmora {

class LiveReload {
 public:
  // `path` as velmora-play takes it; `files` is the loader the game's scenes were registered with,
  // replaced on each reload.
  LiveReload(World& world, std::string path, std::shared_ptr<SceneFiles>& files);

  // Whether a .json file of the folder was changed, added or removed since the last call (or since
  // this was made).
  bool FilesChanged();

  struct Outcome {
    bool reloaded = false;
    std::string scene;                // the scene loaded again
    std::vector<std::string> errors;  // each with its file and place; nothing changed then
  };
  // Checks every file, then loads the active scene again (the first scene when the active one has
  // no file), with templates and data assets read afresh.
  Outcome Reload();

 private:
  using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;
  std::map<std::string, Stamp> Stamps() const;

  World& world_;
  std::string path_;
  std::string root_;
  std::shared_ptr<SceneFiles>& files_;
  std::map<std::string, Stamp> stamps_;
};

}  // namespace Velmora

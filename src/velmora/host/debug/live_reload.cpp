/*
 * Detects edits by comparing a map from each .json path to its time and size, and reloads the
 * running game in steps: check, read known assets again, register the scenes, load one.
 * FilesChanged and Reload both renew the stored stamps, so a change is reported once.
 */
#include "velmora/host/debug/live_reload.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/files/asset_file.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_check.h"
#include "velmora/host/files/game_folder.h"

namespace Velmora {

LiveReload::LiveReload(World& world, std::string path, std::shared_ptr<SceneFiles>& files)
    : world_(world), path_(std::move(path)), files_(files) {
  root_ = files_ ? files_->Folder() : GameFolder::Open(path_).Root();
  stamps_ = Stamps();
}

std::map<std::string, LiveReload::Stamp> LiveReload::Stamps() const {
  namespace fs = std::filesystem;
  std::map<std::string, Stamp> stamps;
  std::error_code ec;
  // An error ends the walk with the stamps gathered so far; a folder that cannot be opened gives
  // an empty map.
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    std::error_code fileError;
    if (!it->is_regular_file(fileError) || it->path().extension() != ".json") continue;
    stamps[it->path().string()] = {it->last_write_time(fileError), it->file_size(fileError)};
  }
  return stamps;
}

bool LiveReload::FilesChanged() {
  auto now = Stamps();
  const bool changed = now != stamps_;
  stamps_ = std::move(now);
  return changed;
}

LiveReload::Outcome LiveReload::Reload() {
  Outcome outcome;
  // Taken before reading, so a file saved during the reload still differs at the next
  // FilesChanged.
  stamps_ = Stamps();
  outcome.errors = CheckGame(path_).errors;  // in a scratch world of its own
  // The check ran in another world, so this one is made current again before any return.
  world_.MakeCurrent();
  if (!outcome.errors.empty()) return outcome;
  GameFolder game;
  try {
    game = GameFolder::Open(path_);
  } catch (const Fault& fault) {
    outcome.errors.push_back(fault.what());
    return outcome;
  }
  // Templates are read afresh; data assets already known are read again in place, so the objects
  // that outlive scene loads and share them see the new values too.
  if (files_) files_->ForgetTemplates();
  namespace fs = std::filesystem;
  for (const auto& [file, stamp] : stamps_) {
    const std::string relative = fs::relative(file, root_).generic_string();
    if (!AssetLibrary::Find(relative)) continue;
    try {
      ReloadAssetFile(root_, relative);
    } catch (const Fault& fault) {
      outcome.errors.push_back(fault.what());
    }
  }
  if (!outcome.errors.empty()) return outcome;
  // files_ refers to the caller's pointer, so the caller gets the new loader too.
  files_ = game.Register(world_);
  outcome.scene =
      world_.HasScene(world_.ActiveSceneName()) ? world_.ActiveSceneName() : game.FirstScene();
  world_.LoadSceneNow(outcome.scene);
  if (!files_->LastError().empty()) {
    outcome.errors.push_back(files_->LastError());
    return outcome;
  }
  outcome.reloaded = true;
  return outcome;
}

}  // namespace Velmora

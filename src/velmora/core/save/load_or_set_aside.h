#pragma once
// Loading a save file without ever losing one: a file that exists but cannot be read (damaged, cut
// short, not JSON for the record) is moved aside and kept, the fault is logged, and the caller
// starts from defaults, so its next save does not overwrite the player's progress.
#include <optional>
#include <string>

#include "velmora/core/save/save_load.h"
#include "velmora/host/core/log.h"

namespace Velmora {

namespace SaveFiles {
// Moves the file of `name` aside and logs why it could not be read.
void SetAside(const std::string& name, const std::string& why, Log& log);
}  // namespace SaveFiles

// The record of the save file `name`; nothing when there is no file or it could not be read.
template <class T>
std::optional<T> LoadOrSetAside(const std::string& name, Log& log) {
  SaveLoad::Prepare(name);  // what loads is saved again later
  if (!SaveLoad::Exists(name)) return std::nullopt;
  try {
    return SaveLoad::Load<T>(name);
  } catch (const Fault& fault) {
    SaveFiles::SetAside(name, fault.what(), log);
    return std::nullopt;
  }
}

}  // namespace Velmora

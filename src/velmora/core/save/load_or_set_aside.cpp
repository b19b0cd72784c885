/*
 * Moves the unreadable file aside first, so that the logged error can say where it was kept.
 */
#include "velmora/core/save/load_or_set_aside.h"

namespace Velmora::SaveFiles {

void SetAside(const std::string& name, const std::string& why, Log& log) {
  const std::string kept = SaveLoad::MoveAside(name);
  log.Error("Save file \"" + name + "\" could not be read (" + why + "); it was kept as " + kept +
            " and the game starts from defaults");
}

}  // namespace Velmora::SaveFiles

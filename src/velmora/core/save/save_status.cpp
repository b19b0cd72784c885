/*
 * Counts every failed write but logs only changes: three failures of one name and then a success
 * raise failed_ by three and log two lines.
 */
#include "velmora/core/save/save_status.h"

#include "velmora/host/core/log.h"

namespace Velmora {

void SaveStatus::NoteFailure(const std::string& name, const std::string& why, Log& log) {
  ++failed_;
  if (failing_.insert(name).second) {
    log.Error("save \"" + name + "\" failed: " + why +
              " (retried at its next save; reported once)");
  }
}

void SaveStatus::NoteSuccess(const std::string& name, Log& log) {
  if (failing_.erase(name) != 0) log.Info("save \"" + name + "\" works again");
}

}  // namespace Velmora

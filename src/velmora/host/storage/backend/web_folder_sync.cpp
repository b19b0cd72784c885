#include <emscripten.h>

#include "velmora/host/storage/backend/folder_sync.h"

namespace Velmora {

// The page mounts the storage folder on IDBFS (web/play.js) and keeps one copy to IndexedDB
// running at a time: a change while one runs is copied right after it.
// clang-format off
EM_JS(void, VelmoraPersistStorage, (), {
  if (typeof Module !== "undefined" && Module.persistStorage) Module.persistStorage();
});
// clang-format on

void SyncStorageFolder(const std::string&) { VelmoraPersistStorage(); }

}  // namespace Velmora

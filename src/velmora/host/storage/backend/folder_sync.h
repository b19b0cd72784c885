#pragma once
// Makes a change to the storage folder last: a file replaced by rename, removed or moved aside.
// On the desktop the folder itself is flushed; in the browser, where the folder lives in memory,
// its files are copied to the browser's persistent storage (IndexedDB) in one transaction, so a
// reload sees either the old save or the new one. Internal to storage/.
#include <string>

namespace Velmora {

// Best effort: the change is already visible to this process when it is called.
void SyncStorageFolder(const std::string& folder);

}  // namespace Velmora

#include <fcntl.h>
#include <unistd.h>

#include "velmora/host/storage/backend/folder_sync.h"

namespace Velmora {

void SyncStorageFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already visible
  ::close(fd);
}

}  // namespace Velmora

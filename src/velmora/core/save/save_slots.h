#pragma once
// The room each save name of a world reuses from one save to the next: the file's path (made again
// only when the storage folder changes), the text writer, the names the atomic write builds and
// the log line. An autosave then allocates nothing once its first write has sized them.
#include <map>
#include <string>

#include "velmora/host/files/record_json.h"

namespace Velmora {

struct SaveSlot {
  std::string folder;  // the storage folder `path` was made in
  std::string path;
  RecordJsonWriter text;
  std::string room;  // for Storage::WriteText
  std::string line;  // "Save complete <path>"
};

class SaveSlots {
 public:
  // The slot of `name`, made on first use.
  SaveSlot& For(const std::string& name) {
    auto it = slots_.find(name);
    if (it == slots_.end()) it = slots_.try_emplace(name).first;
    return it->second;
  }

 private:
  std::map<std::string, SaveSlot, std::less<>> slots_;
};

}  // namespace Velmora

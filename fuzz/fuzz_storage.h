#pragma once
// Every fuzz target writes only into a temporary folder of its own: its storage folder (saves and
// settings that stepped worlds write) and any game files it makes. Removed when the run ends.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "velmora/host/storage/storage.h"

namespace Velmora::Fuzzing {

// The run's own folder, made on first use; its "data" subfolder is the storage folder. Kept on
// the heap so the clean-up at exit still finds it after static objects are gone.
inline const std::string& ScratchFolder() {
  static const std::string* const folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    Storage::SetFolder(pattern + "/data");
    return new std::string(pattern);
  }();
  static const bool cleanUp = [] {
    return std::atexit([] {
             std::error_code ec;
             std::filesystem::remove_all(*folder, ec);
           }) == 0;
  }();
  (void)cleanUp;
  return *folder;
}

}  // namespace Velmora::Fuzzing

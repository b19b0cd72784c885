/*
 * Gives a test an empty directory under the system's temporary path, named from the process id and
 * a counter so that parallel runs and several folders in one test stay apart. Unless told
 * otherwise it redirects Storage there and restores the earlier folder when destroyed, so
 * overlapping instances must end in reverse order. Its helpers touch the disk without going
 * through Storage, which lets tests check what was really left there.
 */
#pragma once
// A fresh folder for one test, removed afterwards; optionally made the storage folder.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "velmora/host/storage/storage.h"

namespace Velmora::Testing {

class TempFolder {
 public:
  explicit TempFolder(bool asStorage = true) {
    static int counter = 0;
    path_ = (std::filesystem::temp_directory_path() /
             ("velmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    // An ended run with the same process id may have left files under this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    if (asStorage) {
      previous_ = Storage::Folder();
      Storage::SetFolder(path_);
      isStorage_ = true;
    }
  }
  ~TempFolder() {
    if (isStorage_) Storage::SetFolder(previous_);
    // With an error code a failed removal does not throw; an exception leaving a destructor would
    // end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // Writes a file (folders made as needed) and returns its full path.
  std::string Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
    return full.string();
  }
  static std::string Read(const std::string& full) {
    // A file that cannot be opened reads as empty text, not as an error.
    std::ifstream in(full, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
  std::string previous_;
  bool isStorage_ = false;
};

}  // namespace Velmora::Testing

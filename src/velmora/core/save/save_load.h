#pragma once
// Saves, loads, tests and deletes one plain record as "<storage folder>/<name>.json".
#include <string>

#include "velmora/host/files/record_json.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {

class SaveLoad {
 public:
  // Replaces the file, then logs "Save complete " and the full path (only after the write worked).
  template <class T>
  static void Save(const T& record, const std::string& name) {
    const std::string path = Storage::PathFor(name);
    Storage::WriteText(path, ToJson(record));
    LogSaved(path);
  }
  // A new record filled from the file; Fault when the file is missing or not valid JSON for T.
  template <class T>
  static T Load(const std::string& name) {
    const std::string path = Storage::PathFor(name);
    return FromJson<T>(Storage::ReadText(path), path);
  }
  static bool Exists(const std::string& name);
  static void Delete(const std::string& name);
  // Keeps a file that cannot be read out of the way of the next save; returns where it went.
  static std::string MoveAside(const std::string& name);

 private:
  static void LogSaved(const std::string& path);
};

}  // namespace Velmora

#pragma once
// Saves, loads, tests and deletes one plain record as "<storage folder>/<name>.json".
#include <string>

#include "velmora/host/files/record_json.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {

class SaveLoad {
 public:
  // Replaces the file, then logs "Save complete " and the full path (only after the write worked).
  // A write that fails is noted in the current world's SaveStatus (reported once while it keeps
  // failing) and throws its Fault. In a world, each name reuses its buffers (SaveSlots), so saving
  // again allocates nothing but the log's line.
  template <class T>
  static void Save(const T& record, const std::string& name) {
    Write(name, TypeOf<T>(), &record);
  }
  // Save for autosaves: a failed write is only noted (see Save) and gives false, so a folder that
  // cannot be written costs one report, not a fault on every attempt.
  template <class T>
  static bool TrySave(const T& record, const std::string& name) {
    try {
      Write(name, TypeOf<T>(), &record);
    } catch (const StorageFault&) {
      return false;
    }
    return true;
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
  // Makes, in the current world, what saving `name` uses, so the first save in play need not.
  static void Prepare(const std::string& name);

 private:
  static void Write(const std::string& name, const TypeInfo& type, const void* record);
};

}  // namespace Velmora

#include "velmora/core/save/save_load.h"

#include <cstdio>

#include "velmora/core/save/save_status.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

bool SaveLoad::Exists(const std::string& name) { return Storage::Exists(Storage::PathFor(name)); }

void SaveLoad::Delete(const std::string& name) { Storage::Delete(Storage::PathFor(name)); }

std::string SaveLoad::MoveAside(const std::string& name) {
  return Storage::MoveAside(Storage::PathFor(name));
}

void SaveLoad::Write(const std::string& name, const std::string& path, const std::string& text) {
  World* world = World::Current();
  try {
    Storage::WriteText(path, text);
  } catch (const StorageFault& fault) {
    if (world) {
      world->State<SaveStatus>().NoteFailure(name, fault.what(), world->GetLog());
    } else {
      std::fprintf(stderr, "save \"%s\" failed: %s\n", name.c_str(), fault.what());
    }
    throw;
  }
  const std::string line = "Save complete " + path;
  if (world) {
    world->GetLog().Info(line);
    world->State<SaveStatus>().NoteSuccess(name, world->GetLog());
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace Velmora

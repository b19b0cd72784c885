#include "velmora/core/save/save_load.h"

#include <cstdio>

#include "velmora/host/scene/world.h"

namespace Velmora {

bool SaveLoad::Exists(const std::string& name) { return Storage::Exists(Storage::PathFor(name)); }

void SaveLoad::Delete(const std::string& name) { Storage::Delete(Storage::PathFor(name)); }

std::string SaveLoad::MoveAside(const std::string& name) {
  return Storage::MoveAside(Storage::PathFor(name));
}

void SaveLoad::LogSaved(const std::string& path) {
  const std::string line = "Save complete " + path;
  if (World* world = World::Current()) {
    world->GetLog().Info(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

}  // namespace Velmora

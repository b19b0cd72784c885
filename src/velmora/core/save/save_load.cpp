/*
 * Maps save names to storage files and does the writing behind Save and TrySave. Write takes the
 * name's slot from the current world, refreshes its path if needed, turns the record into text and
 * stores it. The outcome goes to the world's SaveStatus and log, or to stderr when there is no
 * world.
 */
#include "velmora/core/save/save_load.h"

#include <cstdio>
#include <optional>

#include "velmora/core/save/save_slots.h"
#include "velmora/core/save/save_status.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

bool SaveLoad::Exists(const std::string& name) { return Storage::Exists(Storage::PathFor(name)); }

void SaveLoad::Delete(const std::string& name) { Storage::Delete(Storage::PathFor(name)); }

std::string SaveLoad::MoveAside(const std::string& name) {
  return Storage::MoveAside(Storage::PathFor(name));
}

void SaveLoad::Prepare(const std::string& name) {
  World* world = World::Current();
  if (!world) return;
  world->State<SaveStatus>();
  world->State<SaveSlots>().For(name);
}

void SaveLoad::Write(const std::string& name, const TypeInfo& type, const void* record) {
  World* world = World::Current();
  std::optional<SaveSlot> unkept;  // outside a world, nothing is kept between saves
  // emplace() runs only without a world; the slot it makes then lives in unkept until the function
  // returns.
  SaveSlot& slot = world ? world->State<SaveSlots>().For(name) : unkept.emplace();
  // A new slot has an empty path, so the first save of a name builds it here.
  if (slot.path.empty() || slot.folder != Storage::Folder()) {
    slot.path = Storage::PathFor(name);
    slot.folder = Storage::Folder();
  }
  const std::string_view text = slot.text.Write(type, record);
  try {
    Storage::WriteText(slot.path, text, slot.room);
  } catch (const StorageFault& fault) {
    if (world) {
      world->State<SaveStatus>().NoteFailure(name, fault.what(), world->GetLog());
    } else {
      std::fprintf(stderr, "save \"%s\" failed: %s\n", name.c_str(), fault.what());
    }
    // Save lets this reach its caller; TrySave turns it into false.
    throw;
  }
  slot.line.assign("Save complete ");
  slot.line.append(slot.path);
  if (world) {
    world->GetLog().Info(slot.line);
    world->State<SaveStatus>().NoteSuccess(name, world->GetLog());
  } else {
    std::fprintf(stderr, "%s\n", slot.line.c_str());
  }
}

}  // namespace Velmora

#pragma once
// The chosen pet and which pets are unlocked, kept in the player record's section "PetManager".
// A keep-alive manager that loads its section in the first frame that finds the game manager; a
// choice that is locked falls back to pet 0.
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/progression/pets/unlock_flag.h"

namespace Velmora {

class PetManager : public Component {
  VELMORA_OBJECT(PetManager, Component)
  static void Describe(TypeBuilder<PetManager>& t);

 public:
  static constexpr const char* kSectionName = "PetManager";

  // The saved section.
  class PetsClass {
    VELMORA_RECORD(PetsClass)
    static void Describe(TypeBuilder<PetsClass>& t);

    int _CurrentPetIndex = 0;
    UnlockList _PetsUnlock = DefaultUnlocks();
  };

  static WorldInstance<PetManager> _Instance;  // owned by the world

  PetsClass PetsData;
  bool _init = false;

  static UnlockList DefaultUnlocks();
  // The live manager once it has read its section, or null.
  static PetManager* Ready();
  void CheckReset();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Initialise();
  void Save();
};

}  // namespace Velmora

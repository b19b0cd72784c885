#pragma once
// The chosen playable character and which characters are unlocked, kept in the player record's
// section "CharacterManager". A keep-alive manager that loads its section in the first frame that
// finds the game manager; a choice that is locked falls back to character 0.
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/progression/pets/unlock_flag.h"

namespace Velmora {

class CharacterManager : public Component {
  VELMORA_OBJECT(CharacterManager, Component)
  static void Describe(TypeBuilder<CharacterManager>& t);

 public:
  static constexpr const char* kSectionName = "CharacterManager";

  // The saved section.
  class CharacterClass {
    VELMORA_RECORD(CharacterClass)
    static void Describe(TypeBuilder<CharacterClass>& t);

    int _CurrentCharacterIndex = 0;
    UnlockList _CharactersUnlock = DefaultUnlocks();
  };

  static WorldInstance<CharacterManager> _Instance;  // owned by the world

  CharacterClass _CharacterData;
  bool _init = false;

  static UnlockList DefaultUnlocks();
  // The live manager once it has read its section, or null.
  static CharacterManager* Ready();
  void CheckReset();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Initialise();
  void Save();
};

}  // namespace Velmora

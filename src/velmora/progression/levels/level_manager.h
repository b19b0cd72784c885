#pragma once
// The index of the current level, kept in the player record's section "Levels". A keep-alive
// manager that loads its section in the first frame that finds the game manager.
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class LevelManager : public Component {
  VELMORA_OBJECT(LevelManager, Component)
  static void Describe(TypeBuilder<LevelManager>& t);

 public:
  static constexpr const char* kSectionName = "Levels";

  // The saved section.
  class WorldClass {
    VELMORA_RECORD(WorldClass)
    static void Describe(TypeBuilder<WorldClass>& t);

    int _CurrentLevlIndex = 0;
  };

  static WorldInstance<LevelManager> _Instance;  // owned by the world

  WorldClass _LevelData;
  bool _init = false;

  // The live manager once it has read its section, or null.
  static LevelManager* Ready();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Initialise();
  void Save();
};

}  // namespace Velmora

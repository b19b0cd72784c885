#pragma once
// The game manager: owns the player record, loads it from the save file "GameData" when created and
// writes it back every ten seconds (a write that fails is reported once and tried again at the
// next interval), after asking every sectioned manager (through _BeforSave) to
// copy its state into its section. It is also where the hero, the boss and the main camera are
// published. A keep-alive manager: the first one created serves for the whole run.
#include "velmora/core/game/game_manager_data.h"
#include "velmora/host/events/callback.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class GameManager : public Component {
  VELMORA_OBJECT(GameManager, Component)
  static void Describe(TypeBuilder<GameManager>& t);

 public:
  static constexpr const char* kSaveName = "GameData";
  static constexpr float kSaveInterval = 10;

  static WorldInstance<GameManager> _Instance;  // owned by the world

  GameManagerData _Data;  // replaced by the loaded or default record at creation
  // Only stored here, written by others: the scene's hero (a Player), the current boss (an Enemy)
  // and the main camera.
  Handle<Component> _Player;
  Handle<Component> _Boss;
  Handle<Component> _MainCam;
  bool _IsPause = false;
  Callback<> _BeforSave;  // each sectioned manager adds its save operation once

  // Gathers every section and writes the record now, as the autosave does; for moments worth
  // keeping at once, such as a level's result. The autosave interval runs on as before.
  void SaveNow();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  float _saveTang = 0;

  void LoadRecord();
};

}  // namespace Velmora

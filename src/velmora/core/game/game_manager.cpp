#include "velmora/core/game/game_manager.h"

#include "velmora/core/managers/keep_alive.h"
#include "velmora/core/save/load_or_set_aside.h"
#include "velmora/core/save/save_load.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

WorldInstance<GameManager> GameManager::_Instance;

void GameManager::Describe(TypeBuilder<GameManager>& t) {
  t.KeptAcrossScenes();
  t.Field("_Data", &GameManager::_Data)
      .Field("_Player", &GameManager::_Player)
      .Field("_Boss", &GameManager::_Boss)
      .Field("_MainCam", &GameManager::_MainCam)
      .Field("_IsPause", &GameManager::_IsPause)
      .RunTime("_saveTang", &GameManager::_saveTang);
}

void GameManager::OnCreate() {
  if (!ClaimKeepAliveInstance(_Instance, *this)) return;
  LoadRecord();
}

void GameManager::LoadRecord() {
  // A file that cannot be read is kept aside rather than overwritten by the next autosave.
  std::optional<GameManagerData> stored = LoadOrSetAside<GameManagerData>(kSaveName, GetLog());
  _Data = stored ? std::move(*stored) : GameManagerData{};
}

void GameManager::OnFrame() {
  // The frame that finds the interval gathered saves and adds no time.
  if (_saveTang < kSaveInterval) {
    _saveTang += GetTime().DeltaTime();
    return;
  }
  // The next attempt waits a whole interval, whatever this one does: a folder that cannot be
  // written or a section that faults is retried at the interval, not on every frame.
  _saveTang = 0;
  SaveNow();
}

void GameManager::SaveNow() {
  _BeforSave.Invoke();
  SaveLoad::TrySave(_Data, kSaveName);
}

VELMORA_REGISTER(GameManager);

}  // namespace Velmora

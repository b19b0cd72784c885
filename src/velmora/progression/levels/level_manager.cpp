#include "velmora/progression/levels/level_manager.h"

#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/levels/saved_section.h"

namespace Velmora {

WorldInstance<LevelManager> LevelManager::_Instance;

void LevelManager::WorldClass::Describe(TypeBuilder<WorldClass>& t) {
  t.Field("_CurrentLevlIndex", &WorldClass::_CurrentLevlIndex);
}

void LevelManager::Describe(TypeBuilder<LevelManager>& t) {
  t.Needs("GameManager", "to keep its section in the player record");
  t.KeptAcrossScenes();
  t.Field("_LevelData", &LevelManager::_LevelData).RunTime("_init", &LevelManager::_init);
}

LevelManager* LevelManager::Ready() {
  LevelManager* manager = _Instance.TryGet();
  return manager && manager->_init ? manager : nullptr;
}

void LevelManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

void LevelManager::OnFrame() { Initialise(); }

void LevelManager::Initialise() {
  if (_init) return;
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  // A missing or unreadable section yields no value, and the index then starts at 0.
  _LevelData = ReadSavedSection<WorldClass>(*game, kSectionName, GetLog()).value_or(WorldClass{});
  // The index never goes down in play: a negative one can only come from a damaged file.
  if (_LevelData._CurrentLevlIndex < 0) {
    GetLog().Warning("Levels: the saved level index " +
                     std::to_string(_LevelData._CurrentLevlIndex) + " is negative; using 0");
    _LevelData._CurrentLevlIndex = 0;
  }
  // Bound only after the read, so an earlier save cannot write the default index over the stored
  // one.
  game->_BeforSave.Add(this, &LevelManager::Save);
  // Set last, because from here on Ready() hands the manager out and others may read or raise the
  // index.
  _init = true;
}

void LevelManager::Save() {
  GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, _LevelData);
}

VELMORA_REGISTER(LevelManager);

}  // namespace Velmora

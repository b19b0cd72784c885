#include "velmora/enemies/boss/set_boss.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(SetBoss);

void SetBoss::Describe(TypeBuilder<SetBoss>& t) {
  t.Needs("GameManager", "to publish the boss");
  t.Field("_Boss", &SetBoss::_Boss).RunTime("_set", &SetBoss::_set);
}

void SetBoss::OnEnable() { _set = true; }

void SetBoss::OnFrame() {
  GameManager* manager = GameManager::_Instance.TryGet();
  if (!_set || !manager) return;
  manager->_Boss = Handle<Component>(_Boss);
  _set = false;
}

void SetBoss::OnDisable() {
  GameManager& manager = *GameManager::_Instance;
  // Clears only its own boss, leaving one registered since by another component.
  if (manager._Boss == Handle<Component>(_Boss)) manager._Boss.Reset();
}

}  // namespace Velmora

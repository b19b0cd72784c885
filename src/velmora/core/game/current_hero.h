#pragma once
// The hero as the game manager publishes it: enemies, spawners, companions and the way display
// find it here. Null while there is no game manager or no live hero.
#include "velmora/host/scene/entity.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {

inline Entity* CurrentHero() {
  GameManager* manager = GameManager::_Instance.TryGet();
  if (!manager) return nullptr;
  Component* hero = manager->_Player.TryGet();
  return hero ? &hero->GetEntity() : nullptr;
}

}  // namespace Velmora

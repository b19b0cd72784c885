/*
 * Copies the current hero's position onto its own transform, from a callback that AfterCreated
 * adds to _OnAllAction and, while _Update is set, from AfterTick; rotation and scale stay as they
 * are.
 */
#include "velmora/heroes/common/copy_player_position.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/core/game/current_hero.h"

namespace Velmora {

void CopyPlayerPosition::Describe(TypeBuilder<CopyPlayerPosition>& t) {
  t.Field("_Update", &CopyPlayerPosition::_Update);
}

void CopyPlayerPosition::Copy() {
  if (Entity* hero = CurrentHero()) GetTransform().SetPosition(hero->GetTransform().Position());
}

void CopyPlayerPosition::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add([this] { Copy(); }, this);
}

void CopyPlayerPosition::AfterTick() {
  if (_Update) Copy();
}

VELMORA_REGISTER(CopyPlayerPosition);

}  // namespace Velmora

/*
 * Polls the hero's distance each frame until the chest opens. The visibility hooks keep
 * `_isScreen` current, and `_opened` ends the polling; nothing in this class clears it again.
 */
#include "velmora/progression/pickups/chest.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/core/game/current_hero.h"
#include "velmora/progression/pickups/chest_item_maker.h"

namespace Velmora {

void Chest::Describe(TypeBuilder<Chest>& t) {
  t.RunTime("_isScreen", &Chest::_isScreen)
      .Field("_anim", &Chest::_anim)
      .RunTime("_opened", &Chest::_opened);
}

void Chest::OnFrame() {
  if (!_isScreen || _opened) return;
  Entity* hero = CurrentHero();
  if (!hero) return;
  // The limit itself is out of reach: at exactly 8 units the chest stays shut, at 7.9 it opens.
  if (Math::Distance(hero->GetTransform().Position(), GetTransform().Position()) >= kReach) return;
  _anim->CrossFade("Open", 0);
  ChestItemMaker::_Role->CreateItem(GetEntity());
  _opened = true;
}

VELMORA_REGISTER(Chest);

}  // namespace Velmora

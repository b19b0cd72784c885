#include "velmora/samples/skill_slot_unlocks.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/skills/easy_skill_manager.h"
#include "velmora/progression/skillslots/skill_manager.h"

namespace Velmora {

VELMORA_REGISTER(SkillSlotUnlocks);

void SkillSlotUnlocks::Describe(TypeBuilder<SkillSlotUnlocks>& t) {
  t.Needs("GameManager", "to read the level of the player record")
      .Needs("EasySkillManager", "to unlock skill slots")
      .Needs("SkillManager", "to unlock skill slots");
  t.Field("_Slot0Level", &SkillSlotUnlocks::_Slot0Level)
      .Field("_Slot1Level", &SkillSlotUnlocks::_Slot1Level)
      .Field("_Slot2Level", &SkillSlotUnlocks::_Slot2Level)
      .RunTime("_done", &SkillSlotUnlocks::_done);
}

void SkillSlotUnlocks::OnFrame() {
  if (_done) return;
  GameManager* game = GameManager::_Instance.TryGet();
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  SkillManager* slots = SkillManager::_Instance.TryGet();
  if (!game || !book || !book->_init || (slots && !slots->IsLoaded())) return;
  const int level = game->_Data._PlayerLevel;
  // Or-ing only ever adds: a slot already unlocked in the book's data stays so even when the level
  // is below its threshold.
  book->_Data._Slot0Unlocked |= level >= _Slot0Level;
  book->_Data._Slot1Unlocked |= level >= _Slot1Level;
  book->_Data._Slot2Unlocked |= level >= _Slot2Level;
  if (slots) slots->LevelUp();
  // Reached only after a complete pass, so frames spent waiting are retried, while levels gained
  // later are not looked at here.
  _done = true;
}

}  // namespace Velmora

#include "velmora/samples/kill_reward.h"

#include "velmora/core/events/character_signals.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/screens/player_hud.h"

namespace Velmora {

void KillReward::Describe(TypeBuilder<KillReward>& t) {
  t.Needs("GameManager", "to give experience in the player record");
  t.Field("_Experience", &KillReward::_Experience).Field("_Coins", &KillReward::_Coins);
  t.Operation("Grant", &KillReward::Grant);
}

void KillReward::OnCreate() {
  if (ICharacterSignals* character = GetComponent<ICharacterSignals>())
    character->DeathSignal().Add([this] { Grant(); }, this);
}

void KillReward::Grant() {
  GameManager* manager = GameManager::_Instance.TryGet();
  if (!manager) return;
  GameManagerData& record = manager->_Data;
  record._Coin += _Coins;
  record._CurrentXp += _Experience;
  // A level of 0 or below would span nothing: such a record only gathers experience.
  while (record._PlayerLevel > 0 && record._CurrentXp >= static_cast<float>(record._PlayerLevel) *
                                                             UiPlayerXpBar::kExperiencePerLevel) {
    // The span is paid at the current level before the level rises. At level 1 with 3500
    // experience, 1000 is paid to reach level 2 and 2000 to reach level 3; the 500 left is short
    // of the next 3000.
    record._CurrentXp -=
        static_cast<float>(record._PlayerLevel) * UiPlayerXpBar::kExperiencePerLevel;
    ++record._PlayerLevel;
  }
}

VELMORA_REGISTER(KillReward);

}  // namespace Velmora

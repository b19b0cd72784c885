#include "velmora/progression/pickups/ui_coin_text.h"

#include <string>

#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void UiCoinText::Describe(TypeBuilder<UiCoinText>& t) {
  t.Needs("GameManager", "to show the coins of the player record");
  t.RunTime("_text", &UiCoinText::_text).RunTime("_deltaCoinAmount", &UiCoinText::_deltaCoinAmount);
}

void UiCoinText::OnFirstFrame() { _text = Handle<Text>(GetComponent<Text>()); }

void UiCoinText::OnFrame() {
  const GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  const int coins = game->_Data._Coin;
  if (coins == _deltaCoinAmount) return;
  _text->text = std::to_string(coins);
  _deltaCoinAmount = coins;
}

VELMORA_REGISTER(UiCoinText);

}  // namespace Velmora

#include "velmora/samples/ui_player_coins.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void UiPlayerCoins::Describe(TypeBuilder<UiPlayerCoins>& t) {
  t.Needs("GameManager", "to show the coins of the player record");
  t.RunTime("_text", &UiPlayerCoins::_text);
}

void UiPlayerCoins::OnFirstFrame() { _text = GetComponent<Text>(); }

void UiPlayerCoins::OnFrame() {
  const GameManager* manager = GameManager::_Instance.TryGet();
  // Without a game manager the label keeps the text it last had.
  if (!manager) return;
  _text->text = FormatNumber(manager->_Data._Coin);
}

VELMORA_REGISTER(UiPlayerCoins);

}  // namespace Velmora

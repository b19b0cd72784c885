/*
 * Finds its label once on the first frame, then writes the formatted coin count into it each
 * frame.
 */
#include "velmora/samples/ui_player_coins.h"

#include "velmora/host/format/number_format.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {

void UiPlayerCoins::Describe(TypeBuilder<UiPlayerCoins>& t) {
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

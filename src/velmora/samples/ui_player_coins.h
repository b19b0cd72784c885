#pragma once
// Sample glue: the text label on this entity shows the player's coins from the player record,
// every frame while a game manager exists.
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class UiPlayerCoins : public Component {
  VELMORA_OBJECT(UiPlayerCoins, Component)
  static void Describe(TypeBuilder<UiPlayerCoins>& t);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Handle<Text> _text;
};

}  // namespace Velmora

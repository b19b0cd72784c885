#pragma once
// The HUD's coin count: the text label on its own entity shows the player's coins, rewritten only
// when they change.
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class UiCoinText : public Component {
  VELMORA_OBJECT(UiCoinText, Component)
  static void Describe(TypeBuilder<UiCoinText>& t);

 public:
  Handle<Text> _text;            // run time: looked up in the first frame
  int _deltaCoinAmount = -1000;  // run time: the count last shown

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace Velmora

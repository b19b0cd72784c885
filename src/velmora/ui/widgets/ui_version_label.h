#pragma once
// Shows "v" and the application's version in the text label on its entity.
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiVersionLabel : public Component {
  VELMORA_OBJECT(UiVersionLabel, Component)

 protected:
  void OnFirstFrame() override;
};

}  // namespace Velmora

#pragma once
// On a pooled text template (damage numbers): each time it is switched on it rises one unit a
// frame along its own up axis, grows to full size over 0.2 seconds, holds until 0.3, shrinks to
// nothing by 0.5 and then switches itself off, back to its pool.
#include "velmora/host/scene/component.h"

namespace Velmora {

class PopUpTextUi : public Component {
  VELMORA_OBJECT(PopUpTextUi, Component)
  static void Describe(TypeBuilder<PopUpTextUi>& t);

 public:
  float _tang = 0;  // seconds since enabled

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Velmora

#pragma once
// Switches its own entity off once _Time seconds have passed since it was enabled; suits pooled
// effects, which the pool hands out again by switching them on.
#include "velmora/host/scene/component.h"

namespace Velmora {

class DisableOnTimeout : public Component {
  VELMORA_OBJECT(DisableOnTimeout, Component)
  static void Describe(TypeBuilder<DisableOnTimeout>& t);

 public:
  float _Time = 0;
  float _tang = 0;

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Velmora

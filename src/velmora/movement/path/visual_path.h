#pragma once
// Draws a path through its children with the line renderer on its entity, once per enable: a
// child moved later is not followed until the next enable.
#include "velmora/host/scene/component.h"

namespace Velmora {

class VisualPath : public Component {
  VELMORA_OBJECT(VisualPath, Component)
  static void Describe(TypeBuilder<VisualPath>&) {}

 protected:
  void OnEnable() override;
};

}  // namespace Velmora

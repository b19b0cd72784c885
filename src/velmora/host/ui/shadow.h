#pragma once
// A drop shadow under the graphics of its entity: the same shapes, moved by `effectDistance`
// pixels and painted in `effectColor` (its alpha times the graphic's) before the graphic itself.
#include "velmora/host/scene/component.h"

namespace Velmora {

class Shadow : public Component {
  VELMORA_OBJECT(Shadow, Component)

  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};

  static void Describe(TypeBuilder<Shadow>& t) {
    t.Field("effectColor", &Shadow::effectColor).Field("effectDistance", &Shadow::effectDistance);
  }
};

}  // namespace Velmora

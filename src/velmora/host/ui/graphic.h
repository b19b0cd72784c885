#pragma once
// The base of interface elements that draw something (images, text labels). A graphic with
// raycastTarget set is what pointers hit: it counts for "the pointer is over an element" and
// receives pointer events (passed up to the nearest parent that handles them).
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/ui_paint.h"

namespace Velmora {

class Graphic : public Component {
  VELMORA_OBJECT(Graphic, Component)

  Color color = Color::White();
  bool raycastTarget = true;

  virtual void Paint(UiPaint& paint) const = 0;

  static void Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  }
};

}  // namespace Velmora

#pragma once
// The rectangle of an interface element. Interface positions are screen pixels from the
// bottom-left corner: keep the canvas entity at the origin with scale 1, and an element's
// transform position is then its pivot's screen point. Children are placed relative to their
// parent's pivot like any child transform; scale and rotation apply to the rectangle too.
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class RectTransform : public Component {
  VELMORA_OBJECT(RectTransform, Component)

  Vector2 size{100, 100};     // pixels
  Vector2 pivot{0.5f, 0.5f};  // in [0, 1] of the size; the transform's position sits here

  // The rectangle around the pivot, in the element's own pixels (before scale and rotation).
  Vector2 LocalMin() const { return -pivot * size; }
  Vector2 LocalMax() const { return (Vector2{1, 1} - pivot) * size; }

  void SetSize(Vector2 s) { size = s; }
  Vector2 Size() const { return size; }

  static void Describe(TypeBuilder<RectTransform>& t) {
    t.Field("size", &RectTransform::size).Field("pivot", &RectTransform::pivot);
  }
};

// An element's rectangle on the screen: its four corners, from the bottom-left counter-clockwise.
struct ScreenQuad {
  Vector2 corners[4];
  // Whether the point lies inside (the edges count); false for a quad squashed to nothing.
  bool Contains(Vector2 point) const;
};

// Where an element is, from its RectTransform; an element without one is a 100 x 100 square
// around its position.
ScreenQuad ElementQuad(const Entity& element);
// From the element's own pixels (relative to its pivot) to the screen.
Vector2 ElementToScreen(const Entity& element, Vector2 local);
void ElementLocalRect(const Entity& element, Vector2& min, Vector2& max);

}  // namespace Velmora

#pragma once
// The rectangle of an interface element. Interface positions are screen pixels from the
// bottom-left corner: keep the canvas entity at the origin, and an element's transform position is
// then its pivot's screen point. Children are placed relative to their parent's pivot like any
// child transform; scale and rotation apply to the rectangle too.
//
// Two ways to place an element:
// - By its position (the default): the entity's position puts the pivot, and `size` is the
//   rectangle's size. Nothing moves it when the screen changes.
// - Anchored (`anchored` on): the interface layout places it in its parent's rectangle (the
//   canvas's rectangle is the whole screen) every frame. `anchorMin` and `anchorMax` are points
//   of the parent's rectangle as fractions ((0, 0) bottom-left, (1, 1) top-right); the pivot sits
//   `anchoredPosition` pixels from the anchors' point chosen by the pivot. When the anchors
//   coincide the rectangle is `size`; when they differ it stretches with the parent, spanning the
//   anchors plus `size` (so a size of (0, 0) fills the span exactly and (-20, -20) leaves a 10
//   pixel margin). Code that moves an anchored element's transform moves its anchoredPosition
//   along, so the move is kept when the screen changes.
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class RectTransform : public Component {
  VELMORA_OBJECT(RectTransform, Component)

  Vector2 size{100, 100};     // pixels (with stretched anchors: added to the anchors' span)
  Vector2 pivot{0.5f, 0.5f};  // in [0, 1] of the rectangle; the transform's position sits here
  bool anchored = false;
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};

  // The rectangle around the pivot, in the element's own pixels (before scale and rotation).
  Vector2 LocalMin() const { return -pivot * Size(); }
  Vector2 LocalMax() const { return (Vector2{1, 1} - pivot) * Size(); }

  void SetSize(Vector2 s) { size = s; }
  // The rectangle's size: `size`, or for an anchored element the size the layout last gave it.
  Vector2 Size() const { return anchored && placed_ ? rect_ : size; }

  // Anchors at one point of the parent (corner, edge middle or centre), with the pivot there too,
  // `offset` pixels from it: the usual way to keep an element at a screen corner.
  void AnchorAt(Vector2 point, Vector2 offset);

  // Places an anchored element in a parent rectangle given by its corner relative to the parent's
  // pivot and its size; the interface layout calls it, parents first. Nothing for other elements.
  void Place(Vector2 parentMin, Vector2 parentSize);

  static void Describe(TypeBuilder<RectTransform>& t) {
    t.Field("size", &RectTransform::size)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchored", &RectTransform::anchored)
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
  }

 private:
  Vector2 rect_{0, 0};       // the size last placed
  Vector2 lastLocal_{0, 0};  // the local position last placed, to notice moves made by code
  bool placed_ = false;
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

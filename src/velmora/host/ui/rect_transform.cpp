/*
 * Works out where interface elements lie, first in their parent and then on the screen. Place
 * turns anchors into a size and a local position, which the rectangle and quad functions below
 * read back, so an anchored element must be placed before its quad is current.
 */
#include "velmora/host/ui/rect_transform.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

bool ScreenQuad::Contains(Vector2 p) const {
  // Inside a convex quad: on the same side of all four edges.
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    const Vector2 a = corners[i], b = corners[(i + 1) % 4];
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // Zero means the point is on this edge's line, which favours neither side.
    if (cross == 0) continue;
    if (sign == 0) {
      sign = cross;
    } else if ((cross > 0) != (sign > 0)) {
      return false;
    }
  }
  return sign != 0;
}

void RectTransform::AnchorAt(Vector2 point, Vector2 offset) {
  anchored = true;
  anchorMin = anchorMax = pivot = point;
  anchoredPosition = offset;
}

void RectTransform::Place(Vector2 parentMin, Vector2 parentSize) {
  if (!anchored) return;
  Transform& transform = GetTransform();
  const Vector3 local = transform.LocalPosition();
  // A move made by code since the last placing shifts the anchored position with it.
  if (placed_) anchoredPosition += Vector2{local.x, local.y} - lastLocal_;
  const Vector2 low = parentMin + anchorMin * parentSize;
  const Vector2 high = parentMin + anchorMax * parentSize;
  // With anchors at 0 and 1 across a parent 200 wide, a size of -20 gives 180.
  rect_ = glm::max((high - low) + size, Vector2{0, 0});  // never inside out
  const Vector2 at = low + (high - low) * pivot + anchoredPosition;
  transform.SetLocalPosition({at.x, at.y, local.z});
  // The next call compares against this: placed at x 100 and moved by code to 130, the element
  // gains 30 in anchoredPosition.
  lastLocal_ = at;
  placed_ = true;
}

void ElementLocalRect(const Entity& element, Vector2& min, Vector2& max) {
  if (const auto* rt = element.GetComponent<RectTransform>()) {
    min = rt->LocalMin();
    max = rt->LocalMax();
  } else {
    min = {-50, -50};
    max = {50, 50};
  }
}

Vector2 ElementToScreen(const Entity& element, Vector2 local) {
  const Vector3 p = element.GetTransform().TransformPoint({local.x, local.y, 0});
  return {p.x, p.y};
}

ScreenQuad ElementQuad(const Entity& element) {
  Vector2 lo, hi;
  ElementLocalRect(element, lo, hi);
  // The matrix can tilt the rectangle, so each corner is transformed separately.
  const Math::Matrix4 m = element.GetTransform().LocalToWorld();
  const Vector2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  ScreenQuad quad;
  for (int i = 0; i < 4; ++i) {
    const glm::vec4 p = m * glm::vec4(local[i].x, local[i].y, 0.f, 1.f);
    quad.corners[i] = {p.x, p.y};
  }
  return quad;
}

VELMORA_REGISTER(RectTransform);

}  // namespace Velmora

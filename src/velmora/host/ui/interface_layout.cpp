#include "velmora/host/ui/interface_layout.h"

#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/ui/canvas_list.h"
#include "velmora/host/ui/canvas_scaler.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/safe_area.h"

namespace Velmora {

void InterfaceLayout::LayOut() {
  World& world = GetWorld();
  const CanvasList* canvases = world.FindService<CanvasList>();
  if (!canvases) return;
  const Screen& screen = world.GetService<Screen>();
  const Vector2 pixels{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  // Two captured pointers: the visitor fits the function wrapper's own storage (no allocation).
  canvases->ForEachCanvas([this, &pixels](Canvas& canvas) {
    Entity& root = canvas.GetEntity();
    float factor = 1;
    if (auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
      // A factor of 2 turns a 1920 by 1080 screen into a 960 by 540 root rectangle.
      factor = scaler->Apply(pixels);
    }
    // The canvas's rectangle is the screen, from the canvas entity's origin.
    PlaceChildren(root, {0, 0}, pixels / factor);
  });
}

namespace {

// The part of a parent's rectangle (its corner and size, in its own pixels) that lies in the
// screen's safe area; the whole of it when the two do not meet.
void ClipToSafeArea(const Entity& parent, const Screen& screen, Vector2& min, Vector2& size) {
  const Rect safe = screen.SafeArea();
  const Transform& t = parent.GetTransform();
  const Vector3 origin = t.Position();
  const Vector3 scale = t.LossyScale();
  if (scale.x == 0 || scale.y == 0) return;
  const Vector2 perPixel{1 / scale.x, 1 / scale.y};
  const Vector2 low = glm::max(min, (safe.Min() - Vector2{origin.x, origin.y}) * perPixel);
  const Vector2 high = glm::min(min + size, (safe.Max() - Vector2{origin.x, origin.y}) * perPixel);
  if (high.x <= low.x || high.y <= low.y) return;
  min = low;
  size = high - low;
}

}  // namespace

void InterfaceLayout::PlaceChildren(Entity& parent, Vector2 min, Vector2 size) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    Entity& child = parent.Child(i);
    Vector2 childMin{-50, -50}, childSize{100, 100};
    if (auto* rt = child.GetComponent<RectTransform>()) {
      if (child.GetComponent<SafeArea>()) {
        // It fills the safe part of its parent, as a rectangle stretched over it would.
        Vector2 safeMin = min, safeSize = size;
        ClipToSafeArea(parent, GetWorld().GetService<Screen>(), safeMin, safeSize);
        rt->anchored = true;
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->size = rt->anchoredPosition = {0, 0};
        rt->Place(safeMin, safeSize);
      } else {
        rt->Place(min, size);
      }
      childMin = rt->LocalMin();
      childSize = rt->Size();
    }
    PlaceChildren(child, childMin, childSize);
  }
}

}  // namespace Velmora

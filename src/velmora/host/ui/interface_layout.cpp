/*
 * Gives anchored elements their rectangles by walking down from each canvas entity, handing every
 * child its parent's corner and size. Parents are placed before their children, whose places
 * depend on the size just given.
 */
#include "velmora/host/ui/interface_layout.h"

#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/ui/canvas_list.h"
#include "velmora/host/ui/canvas_scaler.h"
#include "velmora/host/ui/rect_transform.h"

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

void InterfaceLayout::PlaceChildren(Entity& parent, Vector2 min, Vector2 size) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    Entity& child = parent.Child(i);
    // The same default as ElementLocalRect, so children of an element without a RectTransform
    // still have a rectangle to anchor in.
    Vector2 childMin{-50, -50}, childSize{100, 100};
    if (auto* rt = child.GetComponent<RectTransform>()) {
      rt->Place(min, size);
      childMin = rt->LocalMin();
      childSize = rt->Size();
    }
    PlaceChildren(child, childMin, childSize);
  }
}

}  // namespace Velmora

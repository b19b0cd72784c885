// Draws every canvas over the world, as the renderer's overlay pass.
#include "velmora/host/render/renderer.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/canvas_list.h"
#include "velmora/host/ui/graphic.h"
#include "velmora/host/ui/interface_layout.h"
#include "velmora/host/ui/shadow.h"

namespace Velmora {

namespace {

void PaintInterface(World& world, DrawList& list, int, int) {
  const CanvasList* canvases = world.FindService<CanvasList>();
  const Renderer* renderer = world.FindService<Renderer>();
  if (!canvases || (renderer && !renderer->drawInterface)) return;
  // Elements made or moved by this frame's hooks are drawn where the layout puts them.
  if (auto* layout = world.FindService<InterfaceLayout>()) layout->LayOut();
  canvases->ForEachElement([&](Entity& e, const GroupEffect& effect) {
    if (effect.alpha <= 0) return;
    // The element's graphics straight from its component list: a frame makes no list of them.
    size_t first = 0;
    while (first < e.ComponentCount() && !dynamic_cast<const Graphic*>(&e.ComponentAt(first))) {
      ++first;
    }
    if (first == e.ComponentCount()) return;
    UiPaint paint(list, e, effect.alpha);
    const Shadow* shadow = e.GetComponent<Shadow>();
    for (size_t i = first; i < e.ComponentCount(); ++i) {
      const auto* g = dynamic_cast<const Graphic*>(&e.ComponentAt(i));
      if (!g || !g->IsActiveAndEnabled()) continue;
      try {
        if (shadow && shadow->Enabled()) {
          paint.AsShadow(shadow->effectDistance, shadow->effectColor);
          g->Paint(paint);
          paint.Plain();
        }
        g->Paint(paint);
      } catch (const std::exception& error) {
        world.LogFault(*g, "drawing", error.what());
      }
    }
  });
}

[[maybe_unused]] const bool kRegistered = (Renderer::AddOverlayPass(0, &PaintInterface), true);

}  // namespace

}  // namespace Velmora

#include "velmora/host/ui/canvas.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/canvas_list.h"
#include "velmora/host/ui/event_system.h"
#include "velmora/host/ui/interface_layout.h"

namespace Velmora {

void Canvas::OnEnable() {
  GetWorld().GetService<CanvasList>().Add(*this);
  // An interface needs its layout and pointer events from the first frame on.
  GetWorld().GetService<InterfaceLayout>();
  GetWorld().GetService<EventSystem>();
}

void Canvas::OnDisable() {
  if (auto* list = GetWorld().FindService<CanvasList>()) list->Remove(*this);
}

VELMORA_REGISTER(Canvas);

}  // namespace Velmora

#pragma once
// Marks an interface element that is drawn over others on purpose (a line from a panel to a
// button, a marker on a slot): the layout check (layout_audit.h) leaves it and everything under
// it out. Elements under "DynamicUiParent", which follow the world, are left out without it.
#include "velmora/host/scene/component.h"

namespace Velmora {

class LayoutExempt : public Component {
  VELMORA_OBJECT(LayoutExempt, Component)
  static void Describe(TypeBuilder<LayoutExempt>&) {}
};

}  // namespace Velmora

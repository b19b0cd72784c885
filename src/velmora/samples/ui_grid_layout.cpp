/*
 * Positions each child from its index alone, so the grid follows child order.
 */
#include "velmora/samples/ui_grid_layout.h"

#include <algorithm>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void UiGridLayout::Describe(TypeBuilder<UiGridLayout>& t) {
  t.Field("_Columns", &UiGridLayout::_Columns).Field("_CellSpacing", &UiGridLayout::_CellSpacing);
}

void UiGridLayout::Arrange() {
  // At least one column, since the remainder and division below would fail on 0.
  const int columns = std::max(1, _Columns);
  Entity& self = GetEntity();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    // With 7 columns and a spacing of 80, child 9 gets column 2, row 1, and so sits at x 160, y
    // -80; the minus sends rows downwards.
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    self.Child(i).GetTransform().SetLocalPosition({static_cast<float>(column) * _CellSpacing.x,
                                                   -static_cast<float>(row) * _CellSpacing.y, 0});
  }
}

VELMORA_REGISTER(UiGridLayout);

}  // namespace Velmora

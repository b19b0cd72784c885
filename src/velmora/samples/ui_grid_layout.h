#pragma once
// Sample glue: lays the children of its entity out in a grid of fixed cells, row by row from the
// top left, in its late-frame hook (after screens have rebuilt their cells).
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiGridLayout : public Component {
  VELMORA_OBJECT(UiGridLayout, Component)
  static void Describe(TypeBuilder<UiGridLayout>& t);

 public:
  int _Columns = 7;
  Vector2 _CellSpacing{80, 80};  // pixels between cell centres

  void Arrange();

 protected:
  void OnLateFrame() override { Arrange(); }
  void OnEnable() override { Arrange(); }
};

}  // namespace Velmora

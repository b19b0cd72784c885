#pragma once
// The autotiling of DungeonGenerator3D from a list of cell positions instead of a drawing: a cell
// has a neighbour where another entry lies one _Scale step away at the generator's height.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class AdvancedGridLevelGenerator3D : public Component {
  VELMORA_OBJECT(AdvancedGridLevelGenerator3D, Component)
  static void Describe(TypeBuilder<AdvancedGridLevelGenerator3D>& t);

  class AdvancedGridDataClass {
    VELMORA_RECORD(AdvancedGridDataClass)
    static void Describe(TypeBuilder<AdvancedGridDataClass>& t);
    Vector3 _Position{0, 0, 0};  // the world position of a filled cell
  };

  std::vector<AdvancedGridDataClass> _AdvancedGridData;
  std::vector<Handle<Entity>> _Midle;
  std::vector<Handle<Entity>> _Walls;
  std::vector<Handle<Entity>> _Conners;
  std::vector<Handle<Entity>> _InvertConners;
  float _Scale = 0;  // cell size and piece scale
  float YRot = 0;
  float YRotOffSet = 0;

  void Generate();

 private:
  bool CellExist(float x, float y, float z) const;
};

}  // namespace Velmora

#pragma once
// Scatters template tiles by layers of a designer's drawing: every filled pixel (alpha above 0.5)
// of a layer's mask gets one or more copies of its random tiles, with random offset, size and turn.
// Pixel (u, v) is the cell (u, v) in the world's x and z. Nothing calls Generate(); designers bind
// it to an event. Each run replaces the container the last one built.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/render/texture.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class GridLevelGenerator3D : public Component {
  VELMORA_OBJECT(GridLevelGenerator3D, Component)
  static void Describe(TypeBuilder<GridLevelGenerator3D>& t);

  class GridLevelData {
    VELMORA_RECORD(GridLevelData)
    static void Describe(TypeBuilder<GridLevelData>& t);

    bool _Active = true;  // false: the layer builds its empty container and no tiles
    std::string _Name;    // the layer's container
    std::shared_ptr<Texture> _Mask;
    Vector2 _SpawnAmountMinMax{1, 1};  // copies per filled pixel
    bool _RandomYRotation = false;
    bool _OriginalSize = false;  // keep the template's scale, else cell size times a random factor
    Vector2 _SizeMinMax{1, 1};
    Vector3 _RandomOffset{0, 0, 0};  // the largest random shift per axis
    std::vector<Handle<Entity>> _Tiles;
  };

  // A cell never gets more copies than this, whatever the amount range says.
  static constexpr int kMostCopiesPerCell = 1000;

  float _GridSize = 1;  // cell size, and the base scale of tiles
  std::vector<GridLevelData> _Data;
  Handle<Entity> _TilePrent;  // everything built; recreated by each run

  void Generate();

 private:
  void Clear();
  void Spawn(const GridLevelData& layer, int u, int v);
};

}  // namespace Velmora

#pragma once
// Builds a level from a designer's drawing: every filled pixel (alpha above 0.5) of the map is a
// cell, given a floor, wall, outer-corner or inner-corner piece turned to fit its eight neighbours.
// Pixel (u, v) is the cell (u, v) in the world's x and z, scaled by _Scale. Nothing calls
// Generate(); designers bind it to an event. Each run replaces the last one's "Bricks".
#include <memory>
#include <vector>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/render/texture.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class DungeonGenerator3D : public Component {
  VELMORA_OBJECT(DungeonGenerator3D, Component)
  static void Describe(TypeBuilder<DungeonGenerator3D>& t);

  std::shared_ptr<Texture> _Map;
  std::vector<Handle<Entity>> _Midle;          // floors: all eight neighbours filled
  std::vector<Handle<Entity>> _Walls;          // straight walls
  std::vector<Handle<Entity>> _Conners;        // outer corners
  std::vector<Handle<Entity>> _InvertConners;  // inner corners, and any cell no other class fits
  FloatReference _Scale;                       // cell size and piece scale; read at every use
  float YRot = 0;                              // the last turn chosen; carries over between cells
  float YRotOffSet = 0;                        // added to every turn

  void Generate();

 private:
  bool PixelExist(int u, int v) const;
};

}  // namespace Velmora

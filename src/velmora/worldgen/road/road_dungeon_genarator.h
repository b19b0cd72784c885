#pragma once
// A level's map as one winding road of tiles: a self-avoiding random walk on a square grid from the
// generator's position, an end cap at each end, straight pieces where the road runs on and corner
// pieces (mirrored for the other turn) where it turns. The exit portal goes to the far end.
//
// Tile templates face their local +z: a straight piece joins back and front, a cap opens to its
// front, an unmirrored corner joins its front to its right (+x).
#include <vector>

#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class RoadDungeonGenarator : public Component {
  VELMORA_OBJECT(RoadDungeonGenarator, Component)
  static void Describe(TypeBuilder<RoadDungeonGenarator>& t);

  FloatReference _MaxTiles;     // read again at every step of the walk
  FloatReference _SizeMuliply;  // spacing and tile scale factor; read at every use
  float _TileDistance = 2;
  EntityReference _CapTile;
  EntityReference _HorizanthalTile;
  EntityReference _ConnerTile;
  std::vector<Vector3> _date;  // the walk's grid points in order (integer x and z, y 0)
  Handle<Entity> _NextLevelPortal;

  // The first-frame hook's second step on its own: a copy of the right piece at every point of
  // _date, under the generator, and the portal at the last one.
  void PlaceTiles();

 protected:
  void OnFirstFrame() override;

 private:
  void Generate();
};

}  // namespace Velmora

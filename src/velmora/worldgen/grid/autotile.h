#pragma once
// The shared rule of the autotiling generators: a filled cell is a floor, an outer corner, a wall
// or an inner corner by its eight neighbours, and the corner and wall rows set its turn about y.
#include <functional>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/entity.h"

namespace Velmora::Autotile {

enum class Piece { Floor, OuterCorner, Wall, InnerCorner };

// Whether the neighbour at (dx, dz) is filled.
using Neighbour = std::function<bool(int dx, int dz)>;

// The piece for a cell. `yRot` is set by the row that matched; a floor keeps it, and so does an
// inner corner that no row fits (a lone cell, say), so the visiting order is part of the result.
Piece Classify(const Neighbour& at, float& yRot);

// The entity named "Bricks" under `generator`, replacing the one the last run built.
Entity& FreshBricks(Entity& generator);

// A copy of a random template of `pieces` at `position`, scaled by `scale` and turned to `yRot`
// about y, under `bricks`. Throws Fault naming the list when it holds no template.
Entity& Place(Entity& bricks, const std::vector<Handle<Entity>>& pieces, const char* listName,
              Vector3 position, float scale, float yRot);

// The list a piece is drawn from.
template <class Generator>
const std::vector<Handle<Entity>>& PiecesOf(const Generator& g, Piece piece, const char*& name) {
  switch (piece) {
    case Piece::Floor:
      name = "_Midle";
      return g._Midle;
    case Piece::OuterCorner:
      name = "_Conners";
      return g._Conners;
    case Piece::Wall:
      name = "_Walls";
      return g._Walls;
    case Piece::InnerCorner:
      break;
  }
  name = "_InvertConners";
  return g._InvertConners;
}

}  // namespace Velmora::Autotile

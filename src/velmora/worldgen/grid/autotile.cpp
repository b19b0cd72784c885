#include "velmora/worldgen/grid/autotile.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/scene/world.h"

namespace Velmora::Autotile {
namespace {

// One neighbour of a row: its offset and whether it must be filled (true) or empty (false).
struct AutotileNeed {
  int dx, dz;
  bool filled;
};
struct AutotileRow {
  float yRot;
  AutotileNeed needs[4];
  int count;
};

bool RowMatches(const AutotileRow& row, const Neighbour& at) {
  for (int i = 0; i < row.count; ++i) {
    if (at(row.needs[i].dx, row.needs[i].dz) != row.needs[i].filled) return false;
  }
  return true;
}

constexpr AutotileRow kOuterCorners[] = {
    {0, {{-1, 0, false}, {-1, 1, false}, {0, 1, false}, {1, -1, true}}, 4},
    {90, {{1, 0, false}, {1, 1, false}, {0, 1, false}, {-1, -1, true}}, 4},
    {180, {{1, 0, false}, {1, -1, false}, {0, -1, false}, {-1, 1, true}}, 4},
    {270, {{-1, 0, false}, {-1, -1, false}, {0, -1, false}, {1, 1, true}}, 4},
};
constexpr AutotileRow kWalls[] = {
    {0, {{-1, 0, true}, {1, 0, true}, {0, 1, false}, {0, -1, true}}, 4},
    {90, {{-1, 0, true}, {1, 0, false}, {0, 1, true}, {0, -1, true}}, 4},
    {180, {{-1, 0, true}, {1, 0, true}, {0, 1, true}, {0, -1, false}}, 4},
    {270, {{-1, 0, false}, {1, 0, true}, {0, 1, true}, {0, -1, true}}, 4},
};
// Each row is a missing diagonal with both of its orthogonal neighbours filled. The 270 row tests
// the diagonal (-1, -1) with (-1, 0) and (0, -1), like its three siblings; the reading
// "(-1, 0), not (0, -1), (+1, -1)" never fits a cell missing only that diagonal, which then kept
// the previous cell's turn and showed its corner the wrong way round.
constexpr AutotileRow kInnerCorners[] = {
    {0, {{-1, 1, false}, {0, 1, true}, {-1, 0, true}}, 3},
    {90, {{0, 1, true}, {1, 1, false}, {1, 0, true}}, 3},
    {180, {{1, 0, true}, {1, -1, false}, {0, -1, true}}, 3},
    {270, {{-1, 0, true}, {-1, -1, false}, {0, -1, true}}, 3},
};

}  // namespace

Piece Classify(const Neighbour& at, float& yRot) {
  bool all = true;
  for (int dx = -1; dx <= 1 && all; ++dx) {
    for (int dz = -1; dz <= 1 && all; ++dz) {
      if ((dx != 0 || dz != 0) && !at(dx, dz)) all = false;
    }
  }
  if (all) return Piece::Floor;
  for (const AutotileRow& row : kOuterCorners) {
    if (RowMatches(row, at)) {
      yRot = row.yRot;
      return Piece::OuterCorner;
    }
  }
  for (const AutotileRow& row : kWalls) {
    if (RowMatches(row, at)) {
      yRot = row.yRot;
      return Piece::Wall;
    }
  }
  for (const AutotileRow& row : kInnerCorners) {
    if (RowMatches(row, at)) yRot = row.yRot;  // every match overwrites: the last one wins
  }
  return Piece::InnerCorner;
}

Entity& FreshBricks(Entity& generator) {
  World& world = generator.GetWorld();
  if (Entity* old = generator.FindChild("Bricks")) world.DestroyImmediate(*old);
  if (Entity* left = generator.FindChild("Bricks")) return *left;
  Entity& bricks = world.CreateEntity("Bricks", &generator);
  bricks.GetTransform().SetLocalPosition(Vector3(0, 0, 0));
  return bricks;
}

Entity& Place(Entity& bricks, const std::vector<Handle<Entity>>& pieces, const char* listName,
              Vector3 position, float scale, float yRot) {
  if (pieces.empty()) {
    throw Fault(std::string("no template in ") + listName + " for a cell that needs one");
  }
  World& world = bricks.GetWorld();
  const int pick = world.GetRandom().Range(0, static_cast<int>(pieces.size()));
  const Entity& original = pieces[static_cast<size_t>(pick)].Required(std::string(listName) + "[" +
                                                                      std::to_string(pick) + "]");
  Entity& copy = world.Instantiate(original);
  Transform& placement = copy.GetTransform();
  placement.SetPosition(position);
  placement.SetLocalScale(original.GetTransform().LocalScale() * scale);
  const Vector3 own = placement.EulerAngles();
  placement.SetEulerAngles(Vector3(own.x, yRot, own.z));
  copy.SetParent(&bricks, true);
  return copy;
}

}  // namespace Velmora::Autotile

#include "velmora/worldgen/grid/advanced_grid_level_generator_3d.h"

#include <cmath>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/worldgen/design/generator_rules.h"
#include "velmora/worldgen/grid/autotile.h"

namespace Velmora {

VELMORA_REGISTER(AdvancedGridLevelGenerator3D);

VELMORA_DESIGN_RULE(AdvancedGridLevelGenerator3D,
                    GeneratorRules::WarnAutotile<AdvancedGridLevelGenerator3D>);

void AdvancedGridLevelGenerator3D::AdvancedGridDataClass::Describe(
    TypeBuilder<AdvancedGridDataClass>& t) {
  t.Field("_Position", &AdvancedGridDataClass::_Position);
}

void AdvancedGridLevelGenerator3D::Describe(TypeBuilder<AdvancedGridLevelGenerator3D>& t) {
  t.Field("_AdvancedGridData", &AdvancedGridLevelGenerator3D::_AdvancedGridData)
      .Field("_Midle", &AdvancedGridLevelGenerator3D::_Midle)
      .Field("_Walls", &AdvancedGridLevelGenerator3D::_Walls)
      .Field("_Conners", &AdvancedGridLevelGenerator3D::_Conners)
      .Field("_InvertConners", &AdvancedGridLevelGenerator3D::_InvertConners)
      .Field("_Scale", &AdvancedGridLevelGenerator3D::_Scale)
      .RunTime("YRot", &AdvancedGridLevelGenerator3D::YRot)
      .Field("YRotOffSet", &AdvancedGridLevelGenerator3D::YRotOffSet);
  t.Operation("Generate", &AdvancedGridLevelGenerator3D::Generate);
}

// Compares each axis within 0.00001, so small rounding errors in a computed neighbour position
// still match. Every call scans the list until it finds a match, so the time for Generate grows
// roughly with the square of the cell count.
bool AdvancedGridLevelGenerator3D::CellExist(float x, float y, float z) const {
  constexpr float kNear = 0.00001f;
  for (const auto& cell : _AdvancedGridData) {
    if (std::fabs(cell._Position.x - x) <= kNear && std::fabs(cell._Position.y - y) <= kNear &&
        std::fabs(cell._Position.z - z) <= kNear) {
      return true;
    }
  }
  return false;
}

void AdvancedGridLevelGenerator3D::Generate() {
  // Pieces from an earlier run are cleared first, so generating again replaces them.
  Entity& bricks = Autotile::FreshBricks(GetEntity());
  const float height = GetTransform().Position().y;
  for (const auto& cell : _AdvancedGridData) {
    const Vector3 p = cell._Position;
    const Autotile::Piece piece = Autotile::Classify(
        [&](int dx, int dz) {
          // With _Scale 2, the cell at x 4, z 6 asked for offset (-1, 1) looks for an entry at x
          // 2, z 8.
          return CellExist(p.x + static_cast<float>(dx) * _Scale, height,
                           p.z + static_cast<float>(dz) * _Scale);
        },
        YRot);
    // Receives the list's name for the fault that Place throws when that list is empty.
    const char* list = nullptr;
    const auto& pieces = Autotile::PiecesOf(*this, piece, list);
    // The piece goes to the cell's own position, including its y, though neighbours were sought at
    // the generator's height. Classify leaves YRot alone for floors, so a floor takes the turn of
    // the cell before it.
    Autotile::Place(bricks, pieces, list, p, _Scale, YRot + YRotOffSet);
  }
}

}  // namespace Velmora

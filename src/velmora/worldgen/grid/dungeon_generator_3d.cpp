#include "velmora/worldgen/grid/dungeon_generator_3d.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/worldgen/design/generator_rules.h"
#include "velmora/worldgen/grid/autotile.h"

namespace Velmora {

VELMORA_REGISTER(DungeonGenerator3D);

VELMORA_DESIGN_RULE(DungeonGenerator3D, [](const DungeonGenerator3D& gen, DesignReport& report) {
  if (!gen._Map) report.Warn(gen, "_Map", "not set: the generator faults at its first frame");
  GeneratorRules::WarnAutotile(gen, report);
});

void DungeonGenerator3D::Describe(TypeBuilder<DungeonGenerator3D>& t) {
  t.Field("_Map", &DungeonGenerator3D::_Map)
      .Field("_Midle", &DungeonGenerator3D::_Midle)
      .Field("_Walls", &DungeonGenerator3D::_Walls)
      .Field("_Conners", &DungeonGenerator3D::_Conners)
      .Field("_InvertConners", &DungeonGenerator3D::_InvertConners)
      .Field("_Scale", &DungeonGenerator3D::_Scale)
      .RunTime("YRot", &DungeonGenerator3D::YRot)
      .Field("YRotOffSet", &DungeonGenerator3D::YRotOffSet);
  t.Operation("Generate", &DungeonGenerator3D::Generate);
}

// Reads _Map without a null test; Generate makes that test before its first call.
bool DungeonGenerator3D::PixelExist(int u, int v) const {
  // Outside the drawing on any side is empty ground, not the edge pixel again.
  if (u < 0 || v < 0 || u >= _Map->Width() || v >= _Map->Height()) return false;
  return _Map->GetPixel(u, v).a > 0.5f;
}

void DungeonGenerator3D::Generate() {
  if (!_Map) throw Fault("DungeonGenerator3D has no _Map to build from");
  Entity& bricks = Autotile::FreshBricks(GetEntity());
  const Vector3 origin = GetTransform().Position();
  for (int u = 0; u < _Map->Width(); ++u) {
    for (int v = 0; v < _Map->Height(); ++v) {
      if (!PixelExist(u, v)) continue;
      const Autotile::Piece piece =
          Autotile::Classify([&](int dx, int dz) { return PixelExist(u + dx, v + dz); }, YRot);
      const char* list = nullptr;
      const auto& pieces = Autotile::PiecesOf(*this, piece, list);
      const float s = _Scale.Value();
      // With _Scale 2 and the generator at (10, 0, 0), pixel (3, 4) lands at (16, 0, 8). The
      // offset goes into the argument only, so it does not build up in YRot.
      Autotile::Place(bricks, pieces, list, origin + s * Vector3(u, 0, v), _Scale.Value(),
                      YRot + YRotOffSet);
    }
  }
}

}  // namespace Velmora

#include "velmora/worldgen/road/road_dungeon_genarator.h"

#include <string>

#include "velmora/host/core/log.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/design/generator_rules.h"
#include "velmora/worldgen/road/road_walk.h"

namespace Velmora {

VELMORA_REGISTER(RoadDungeonGenarator);

VELMORA_DESIGN_RULE(RoadDungeonGenarator,
                    [](const RoadDungeonGenarator& road, DesignReport& report) {
                      using namespace GeneratorRules;
                      WarnUnsetTemplate(report, road, "_CapTile", road._CapTile);
                      WarnUnsetTemplate(report, road, "_HorizanthalTile", road._HorizanthalTile);
                      WarnUnsetTemplate(report, road, "_ConnerTile", road._ConnerTile);
                      WarnZeroSize(report, road, "_SizeMuliply", road._SizeMuliply);
                    });

void RoadDungeonGenarator::Describe(TypeBuilder<RoadDungeonGenarator>& t) {
  t.Field("_MaxTiles", &RoadDungeonGenarator::_MaxTiles)
      .Field("_SizeMuliply", &RoadDungeonGenarator::_SizeMuliply)
      .Field("_TileDistance", &RoadDungeonGenarator::_TileDistance)
      .Field("_CapTile", &RoadDungeonGenarator::_CapTile)
      .Field("_HorizanthalTile", &RoadDungeonGenarator::_HorizanthalTile)
      .Field("_ConnerTile", &RoadDungeonGenarator::_ConnerTile)
      .RunTime("_date", &RoadDungeonGenarator::_date)
      .Field("_NextLevelPortal", &RoadDungeonGenarator::_NextLevelPortal);
}

void RoadDungeonGenarator::OnFirstFrame() { Generate(); }

void RoadDungeonGenarator::Generate() {
  bool stuck = false;
  _date = RoadWalk::Lay(
      GetRandom(), [this] { return _MaxTiles.Value(); }, &stuck);
  const float wanted = _MaxTiles.Value();
  // A road that reaches kTileLimit is reported only if more was wanted; a count of exactly that
  // many gives no warning.
  if (stuck ||
      (wanted > static_cast<float>(_date.size()) && _date.size() >= RoadWalk::kTileLimit)) {
    // The road is still laid, only shorter: the level plays, and the designer learns why.
    GetLog().Warning(
        "RoadDungeonGenarator on \"" + GetEntity().Path() + "\": the road ends after " +
        FormatNumber(static_cast<long long>(_date.size())) + " of " + FormatNumber(wanted) +
        " tiles" + (stuck ? " (the walk wound into a pocket)" : " (the most a road can have)"));
  }
  PlaceTiles();
}

void RoadDungeonGenarator::PlaceTiles() {
  const Vector3 origin = GetTransform().Position();
  const size_t n = _date.size();
  const float spacing = _TileDistance * _SizeMuliply.Value();
  for (size_t i = 0; i < n; ++i) {
    const Vector3 p = _date[i];
    const Entity* piece = nullptr;
    Vector3 facing(0, 0, 1);  // a road of one point: its cap keeps the template's facing
    bool mirrored = false;
    if (i == 0 || i == n - 1) {
      piece = &_CapTile.Value().Required("_CapTile");
      if (i == 0 && n > 1) facing = _date[1] - p;
      if (i == n - 1 && n > 1) facing = _date[i - 1] - p;
    } else {
      const Vector3 forward = _date[i + 1] - p;
      const Vector3 back = _date[i - 1] - p;
      facing = forward;
      if (Math::Equal(back, -forward)) {
        piece = &_HorizanthalTile.Value().Required("_HorizanthalTile");
      } else {
        piece = &_ConnerTile.Value().Required("_ConnerTile");
        // Unmirrored when the previous point lies to the tile's right.
        mirrored = !Math::Equal(back, Vector3(forward.z, 0, -forward.x));
      }
    }
    Entity& tile = GetWorld().Instantiate(*piece);
    Transform& placement = tile.GetTransform();
    placement.SetPosition(origin + p * spacing);
    placement.SetRotation(Math::LookRotation(facing, Math::kUp));
    Vector3 scale = placement.LocalScale();
    if (mirrored) scale.x = -scale.x;
    placement.SetLocalScale(scale * _SizeMuliply.Value());
    tile.SetParent(&GetEntity(), true);
    if (i == n - 1 && _NextLevelPortal) {
      _NextLevelPortal->GetTransform().SetPosition(placement.Position());
    }
  }
}

}  // namespace Velmora

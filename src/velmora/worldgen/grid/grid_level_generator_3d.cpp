#include "velmora/worldgen/grid/grid_level_generator_3d.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/core/log.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/design/generator_rules.h"

namespace Velmora {

VELMORA_REGISTER(GridLevelGenerator3D);

VELMORA_DESIGN_RULE(GridLevelGenerator3D, [](const GridLevelGenerator3D& gen,
                                             DesignReport& report) {
  using namespace GeneratorRules;
  WarnZeroSize(report, gen, "_GridSize", gen._GridSize);
  for (size_t i = 0; i < gen._Data.size(); ++i) {
    const GridLevelGenerator3D::GridLevelData& layer = gen._Data[i];
    const std::string place = "_Data[" + std::to_string(i) + "]";
    if (!layer._Mask) {
      report.Warn(gen, place + "._Mask", "not set: the generator faults at its first frame");
    }
    if (layer._Active) WarnUnsetTemplates(report, gen, place + "._Tiles", layer._Tiles);
  }
});

void GridLevelGenerator3D::GridLevelData::Describe(TypeBuilder<GridLevelData>& t) {
  t.Field("_Active", &GridLevelData::_Active)
      .Field("_Name", &GridLevelData::_Name)
      .Field("_Mask", &GridLevelData::_Mask)
      .Field("_SpawnAmountMinMax", &GridLevelData::_SpawnAmountMinMax)
      .Field("_RandomYRotation", &GridLevelData::_RandomYRotation)
      .Field("_OriginalSize", &GridLevelData::_OriginalSize)
      .Field("_SizeMinMax", &GridLevelData::_SizeMinMax)
      .Field("_RandomOffset", &GridLevelData::_RandomOffset)
      .Field("_Tiles", &GridLevelData::_Tiles);
}

void GridLevelGenerator3D::Describe(TypeBuilder<GridLevelGenerator3D>& t) {
  t.Field("_GridSize", &GridLevelGenerator3D::_GridSize)
      .Field("_Data", &GridLevelGenerator3D::_Data)
      .Field("_TilePrent", &GridLevelGenerator3D::_TilePrent);
  t.Operation("Generate", &GridLevelGenerator3D::Generate);
}

void GridLevelGenerator3D::Clear() {
  if (_TilePrent) GetWorld().DestroyImmediate(*_TilePrent);
  Entity& parent = GetWorld().CreateEntity("TilePrent", &GetEntity());
  parent.GetTransform().SetLocalPosition(Vector3(0, 0, 0));
  _TilePrent = Handle<Entity>(parent);
}

void GridLevelGenerator3D::Generate() {
  Clear();
  for (const GridLevelData& layer : _Data) {
    // An inactive layer needs a mask too, since its container is made on its first filled pixel.
    // Layers before the one that throws stay built.
    if (!layer._Mask)
      throw Fault("GridLevelGenerator3D layer \"" + layer._Name + "\" has no _Mask");
    for (int u = 0; u < layer._Mask->Width(); ++u) {
      for (int v = 0; v < layer._Mask->Height(); ++v) {
        if (layer._Mask->GetPixel(u, v).a > 0.5f) Spawn(layer, u, v);
      }
    }
  }
}

void GridLevelGenerator3D::Spawn(const GridLevelData& layer, int u, int v) {
  Entity* container = _TilePrent->FindChild(layer._Name);
  // FindChild also reads "a/b" as a path; a layer's container is a direct child by its exact name.
  if (container && container->Parent() != &*_TilePrent) container = nullptr;
  if (!container) {
    container = &GetWorld().CreateEntity(layer._Name, &*_TilePrent);
    container->GetTransform().SetLocalPosition(Vector3(0, 0, 0));
  }
  if (!layer._Active) return;
  Random& random = GetRandom();
  const float amount = random.Range(layer._SpawnAmountMinMax.x, layer._SpawnAmountMinMax.y);
  if (!(amount > 0)) return;
  if (layer._Tiles.empty()) {
    throw Fault("GridLevelGenerator3D layer \"" + layer._Name + "\" has no _Tiles to place");
  }
  const Vector3 origin = GetTransform().Position();
  if (amount > static_cast<float>(kMostCopiesPerCell)) {
    GetLog().Warning("GridLevelGenerator3D layer \"" + layer._Name + "\": " + FormatNumber(amount) +
                     " copies asked for one cell, " + FormatNumber(kMostCopiesPerCell) + " made");
  }
  for (int k = 1; k <= kMostCopiesPerCell; ++k) {
    const int pick = random.Range(0, static_cast<int>(layer._Tiles.size()));
    const Entity& original = layer._Tiles[static_cast<size_t>(pick)].Required(
        "_Data[" + std::to_string(&layer - _Data.data()) + "]._Tiles[" + std::to_string(pick) +
        "]");
    Entity& copy = GetWorld().Instantiate(original);
    Transform& placement = copy.GetTransform();
    Vector3 position = origin + _GridSize * Vector3(u, 0, v);
    position.x += random.Range(-layer._RandomOffset.x, layer._RandomOffset.x);
    position.y += random.Range(-layer._RandomOffset.y, layer._RandomOffset.y);
    position.z += random.Range(-layer._RandomOffset.z, layer._RandomOffset.z);
    placement.SetPosition(position);
    if (!layer._OriginalSize) {
      const float r = random.Range(layer._SizeMinMax.x, layer._SizeMinMax.y);
      placement.SetLocalScale(Vector3(_GridSize * r));
    }
    if (layer._RandomYRotation) {
      const Vector3 own = placement.LocalEulerAngles();
      placement.SetLocalEulerAngles(
          Vector3(own.x, static_cast<float>(random.Range(0, 360)), own.z));
    }
    copy.SetParent(container, true);
    if (!(amount > static_cast<float>(k))) break;
  }
}

}  // namespace Velmora

#include "velmora/worldgen/terrain/assets_spawner_3d.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/design/generator_rules.h"
#include "velmora/worldgen/terrain/mesh_extent.h"

namespace Velmora {

VELMORA_REGISTER(AssetsSpawner3D);

VELMORA_DESIGN_RULE(AssetsSpawner3D, [](const AssetsSpawner3D& spawner, DesignReport& report) {
  GeneratorRules::WarnUnsetTemplate(report, spawner, "_Asset", spawner._Asset);
});

void AssetsSpawner3D::Describe(TypeBuilder<AssetsSpawner3D>& t) {
  t.Field("_Name", &AssetsSpawner3D::_Name)
      .Field("_Map", &AssetsSpawner3D::_Map)
      .Field("_Asset", &AssetsSpawner3D::_Asset)
      .Field("_Size", &AssetsSpawner3D::_Size)
      .Field("_RotY", &AssetsSpawner3D::_RotY)
      .Field("_OffsetPosX", &AssetsSpawner3D::_OffsetPosX)
      .Field("_OffsetPosY", &AssetsSpawner3D::_OffsetPosY)
      .Field("_OffsetPosZ", &AssetsSpawner3D::_OffsetPosZ)
      .Field("_LimitCount", &AssetsSpawner3D::_LimitCount)
      .Field("_SpawnPercentageFrom100", &AssetsSpawner3D::_SpawnPercentageFrom100)
      .RunTime("_vert", &AssetsSpawner3D::_vert)
      .RunTime("_asstesParent", &AssetsSpawner3D::_asstesParent)
      .RunTime("_min", &AssetsSpawner3D::_min)
      .RunTime("_max", &AssetsSpawner3D::_max);
  t.Operation("Generate", &AssetsSpawner3D::Generate);
}

void AssetsSpawner3D::Generate() {
  auto* filter = GetEntity().GetComponent<MeshFilter>();
  // Both faults are thrown before the old container is destroyed, so a run that fails here leaves
  // the last run's copies standing.
  if (!filter || !filter->mesh) throw Fault("AssetsSpawner3D needs a MeshFilter with a mesh");
  if (!_Map) throw Fault("AssetsSpawner3D has no _Map of places");
  _vert = filter->mesh->vertices;
  MinMax(_vert, _min, _max);

  // The parent check limits the removal to a direct child of this entity.
  if (Entity* old = GetEntity().FindChild(_Name); old && old->Parent() == &GetEntity()) {
    GetWorld().DestroyImmediate(*old);
  }
  Entity& parent = GetWorld().CreateEntity(_Name, &GetEntity());
  parent.GetTransform().SetPosition(Vector3(0, 0, 0));
  _asstesParent = Handle<Entity>(parent);

  auto& physics = GetWorld().GetService<Physics3DWorld>();
  const int width = _Map->Width();
  const int height = _Map->Height();
  for (int u = 0; u < width; ++u) {
    for (int v = 0; v < height; ++v) {
      // A brightness of exactly 0.5 places nothing, and the negated test skips a NaN as well.
      if (!(Brightness(_Map->GetPixel(u, v)) > 0.5f)) continue;
      // Spreads the columns over the mesh's range: with _min -5, _max 5 and a width of 100, u = 75
      // gives -5 + 10 * 0.75 = 2.5. The last column, 99, gives 4.9, just short of the far edge.
      const float px = _min + (_max - _min) * static_cast<float>(u) / static_cast<float>(width);
      const float pz = _min + (_max - _min) * static_cast<float>(v) / static_cast<float>(height);
      // The x scale serves both ground axes, and the entity's turn is not applied to the offsets.
      const float k = GetTransform().LocalScale().x;
      const Vector3 g = GetTransform().Position();
      // The start height counts the entity's y twice, as the tool always has: for ground within
      // 100 units of y = 0 the 200-unit ray still reaches it.
      const Vector3 start(g.x + px * k + _OffsetPosX.Value(),
                          g.y + (g.y + 100) + _OffsetPosY.Value(),
                          g.z + pz * k + _OffsetPosZ.Value());
      RaycastHit3D hit;
      if (!physics.Raycast(start, Vector3(0, -1, 0), hit,
                           {.length = kRayLength, .includeTriggers = true})) {
        continue;
      }
      // One hit is judged per ray and no second ray follows, so a hit on something else leaves
      // that pixel empty.
      if (hit.entity.TryGet() != &GetEntity() || !hit.collider || !hit.collider->IsTrigger()) {
        continue;
      }
      if (_LimitCount.Value()) {
        // The draw is a whole number from 0 to 99, so 25 passes for 0 to 24, a quarter of the
        // hits; 0 passes none and 100 passes all.
        if (_SpawnPercentageFrom100.Value() > static_cast<float>(GetRandom().Range(0, 100))) {
          Spawn(hit.point);
        }
      } else {
        Spawn(hit.point);
      }
    }
  }
}

void AssetsSpawner3D::Spawn(Vector3 at) {
  Entity& copy = GetWorld().Instantiate(_Asset.Value().Required("_Asset"));
  Transform& placement = copy.GetTransform();
  placement.SetPosition(at);
  placement.SetLocalScale(Vector3(_Size.Value()));
  const Vector3 own = placement.EulerAngles();
  placement.SetEulerAngles(Vector3(own.x, _RotY.Value(), own.z));
  copy.SetParent(&*_asstesParent, true);
}

}  // namespace Velmora

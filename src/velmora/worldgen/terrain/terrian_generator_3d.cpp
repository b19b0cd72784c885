/*
 * Builds a raised copy of a flat mesh and gives it to the entity's MeshFilter. Generate() copies
 * the sample's vertices into _vert and widens _min and _max, which SetHight() then relies on to
 * find each vertex's pixel. The same vertices and triangles shape the optional trigger volume.
 */
#include "velmora/worldgen/terrain/terrian_generator_3d.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/terrain/mesh_extent.h"

namespace Velmora {

VELMORA_REGISTER(TerrianGenerator3D);

void TerrianGenerator3D::Describe(TypeBuilder<TerrianGenerator3D>& t) {
  t.Field("_Map", &TerrianGenerator3D::_Map)
      .Field("_Hight", &TerrianGenerator3D::_Hight)
      .Field("_SampleMesh", &TerrianGenerator3D::_SampleMesh)
      .Field("_Collider", &TerrianGenerator3D::_Collider)
      .RunTime("_vert", &TerrianGenerator3D::_vert)
      .RunTime("_min", &TerrianGenerator3D::_min)
      .RunTime("_max", &TerrianGenerator3D::_max);
  t.Operation("Generate", &TerrianGenerator3D::Generate);
}

void TerrianGenerator3D::SetHight() {
  const float range = _max - _min;
  const int width = _Map->Width();
  const int height = _Map->Height();
  for (Vector3& vertex : _vert) {
    // An empty range would divide by zero, so it counts as 0. Clamping holds a y outside the x
    // range at the map's edge.
    const float tx = range > 0 ? Math::Clamp01((vertex.x - _min) / range) : 0.f;
    const float ty = range > 0 ? Math::Clamp01((vertex.y - _min) / range) : 0.f;
    // u reaches the width at the low-x edge; the texture reads it as its last column.
    const int u = static_cast<int>(static_cast<float>(width) * (1 - tx));
    // Unlike u, v grows with its axis: for a range of -5 to 5 and 256 rows, y = 2.5 gives ty =
    // 0.75 and row 192.
    const int v = static_cast<int>(static_cast<float>(height) * ty);
    vertex.z = Brightness(_Map->GetPixel(u, v)) * _Hight.Value();
  }
}

void TerrianGenerator3D::Generate() {
  if (!_SampleMesh) throw Fault("TerrianGenerator3D has no _SampleMesh to raise");
  if (!_Map) throw Fault("TerrianGenerator3D has no _Map to read heights from");
  _vert = _SampleMesh->vertices;
  MinMax(_vert, _min, _max);
  SetHight();

  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = _vert;
  mesh->triangles = _SampleMesh->triangles;
  // Texture coordinates are matched to vertices by index, so they are taken over only when there
  // is one for each vertex.
  if (_SampleMesh->uv.size() == _vert.size()) mesh->uv = _SampleMesh->uv;
  auto* filter = GetEntity().GetComponent<MeshFilter>();
  if (!filter) throw Fault("TerrianGenerator3D needs a MeshFilter on its entity");
  filter->mesh = mesh;
  if (!_Collider) return;
  // The old volume goes before the new one is added, so a repeated run does not pile up colliders.
  if (auto* old = GetEntity().GetComponent<MeshCollider3D>()) GetWorld().DestroyImmediate(*old);
  auto& volume = GetEntity().AddComponent<MeshCollider3D>();
  // AssetsSpawner3D accepts hits on trigger volumes only.
  volume.SetTrigger(true);
  volume.SetMesh(mesh->vertices, mesh->triangles);
}

}  // namespace Velmora

/*
 * Ties the scene components to the navigation mesh service. Turning one on or off only marks the
 * mesh dirty; the rebuild itself happens later, in NavigationMesh. The Describe methods list the
 * fields by name for the type registry.
 */
#include "velmora/host/navigation/nav_mesh_components.h"

#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// With `create` false the service is only looked up, and a null result means there is no mesh to
// mark.
void MarkDirty(Component& c, bool create) {
  World& world = c.GetWorld();
  NavigationMesh* mesh =
      create ? &world.GetService<NavigationMesh>() : world.FindService<NavigationMesh>();
  if (mesh) mesh->MarkDirty();
}

}  // namespace

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& t) {
  t.Field("_Shape", &NavMeshSurface::_Shape)
      .Field("_Size", &NavMeshSurface::_Size)
      .Field("_Offset", &NavMeshSurface::_Offset)
      .Field("_Vertices", &NavMeshSurface::_Vertices)
      .Field("_Triangles", &NavMeshSurface::_Triangles);
}
void NavMeshSurface::OnEnable() { MarkDirty(*this, true); }
void NavMeshSurface::OnDisable() { MarkDirty(*this, false); }

void NavMeshObstacle::Describe(TypeBuilder<NavMeshObstacle>& t) {
  t.Field("_Size", &NavMeshObstacle::_Size).Field("_Offset", &NavMeshObstacle::_Offset);
}
void NavMeshObstacle::OnEnable() { MarkDirty(*this, true); }
// Removing an obstacle matters as much as adding one, since the floor it cut out has to come back.
void NavMeshObstacle::OnDisable() { MarkDirty(*this, false); }

NavMeshBuildSettings NavMeshSettings::Settings() const {
  // Filled by position, so the order must match NavMeshBuildSettings; all six are floats, and a
  // mix-up would still compile.
  return {_AgentRadius, _AgentHeight, _AgentClimb, _MaxSlope, _CellSize, _CellHeight};
}
void NavMeshSettings::Describe(TypeBuilder<NavMeshSettings>& t) {
  t.Field("_AgentRadius", &NavMeshSettings::_AgentRadius)
      .Field("_AgentHeight", &NavMeshSettings::_AgentHeight)
      .Field("_AgentClimb", &NavMeshSettings::_AgentClimb)
      .Field("_MaxSlope", &NavMeshSettings::_MaxSlope)
      .Field("_CellSize", &NavMeshSettings::_CellSize)
      .Field("_CellHeight", &NavMeshSettings::_CellHeight);
}
void NavMeshSettings::OnEnable() { MarkDirty(*this, true); }
void NavMeshSettings::OnDisable() { MarkDirty(*this, false); }

VELMORA_REGISTER(NavMeshSurface);
VELMORA_REGISTER(NavMeshObstacle);
VELMORA_REGISTER(NavMeshSettings);

VELMORA_ENUM_NAMES(NavMeshShape, Box, Mesh);
}  // namespace Velmora

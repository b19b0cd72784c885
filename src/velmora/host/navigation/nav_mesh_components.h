#pragma once
// What a scene tells the navigation mesh: floors to walk on, obstacles to go around, and the size
// of the agents. The mesh is rebuilt when these come or go (after the next scene load, or at the
// next path request); moving them later needs an explicit NavigationMesh::Build().
#include <vector>

#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

// The agent and grid sizes a mesh is built for.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.f;
  float agentClimb = 0.4f;  // highest step an agent walks up
  float maxSlope = 45.f;    // degrees
  float cellSize = 0.2f;    // grid resolution across the ground
  float cellHeight = 0.1f;  // and upwards
  bool operator==(const NavMeshBuildSettings&) const = default;
};

enum class NavMeshShape { Box = 0, Mesh = 1 };

// Walkable floor: the upward faces of a box, or of a triangle mesh (either winding), in the
// entity's space.
class NavMeshSurface : public Component {
  VELMORA_OBJECT(NavMeshSurface, Component)

  NavMeshShape _Shape = NavMeshShape::Box;
  Vector3 _Size{1, 1, 1};
  Vector3 _Offset{0, 0, 0};
  std::vector<Vector3> _Vertices;
  std::vector<int> _Triangles;  // index triples into _Vertices

  static void Describe(TypeBuilder<NavMeshSurface>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A box agents walk around: the floor under it and within an agent radius of it is not walkable.
class NavMeshObstacle : public Component {
  VELMORA_OBJECT(NavMeshObstacle, Component)

  Vector3 _Size{1, 1, 1};
  Vector3 _Offset{0, 0, 0};

  static void Describe(TypeBuilder<NavMeshObstacle>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The scene's agent settings; the first one found is used, the defaults without one.
class NavMeshSettings : public Component {
  VELMORA_OBJECT(NavMeshSettings, Component)

  float _AgentRadius = 0.5f;
  float _AgentHeight = 2.f;
  float _AgentClimb = 0.4f;
  float _MaxSlope = 45.f;
  float _CellSize = 0.2f;
  float _CellHeight = 0.1f;

  NavMeshBuildSettings Settings() const;
  static void Describe(TypeBuilder<NavMeshSettings>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmora

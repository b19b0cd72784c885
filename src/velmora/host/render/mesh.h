#pragma once
// Triangle geometry: vertex positions with optional normals, texture coordinates and colours, and
// triangles as index triples. A triangle is seen from the side where its corners run clockwise.
#include <memory>
#include <vector>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/math/types.h"

namespace Velmora {

class Mesh : public DataAsset {
  VELMORA_OBJECT(Mesh, DataAsset)

  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Vector3> normals;  // one per vertex, or empty: then flat normals are used
  std::vector<Vector2> uv;       // one per vertex, or empty
  std::vector<Color> colors;     // one per vertex, or empty (white)

  // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
  void RecalculateNormals();
  void Clear();
  // The box around every vertex (both zero for an empty mesh).
  Vector3 BoundsMin() const;
  Vector3 BoundsMax() const;
  // A separate copy with the same geometry, for changing one user's mesh only.
  std::shared_ptr<Mesh> Clone() const;

  // Built-in shapes, centred on the origin.
  static std::shared_ptr<Mesh> Cube(float size = 1.f);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // A flat square in the x-z plane facing up.
  static std::shared_ptr<Mesh> Plane(float size = 10.f);

  static void Describe(TypeBuilder<Mesh>& t) {
    t.Field("vertices", &Mesh::vertices)
        .Field("triangles", &Mesh::triangles)
        .Field("normals", &Mesh::normals)
        .Field("uv", &Mesh::uv)
        .Field("colors", &Mesh::colors);
  }
};

}  // namespace Velmora

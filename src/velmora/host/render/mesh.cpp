/*
 * Holds the work on triangle geometry: smooth normals, bounds, copies and the built-in shapes. The
 * shapes write vertices, normals and texture coordinates together, so the arrays stay equal in
 * length, and then add triangles by index through AddFacing. That helper reads the positions to
 * choose the winding, so a triangle's vertices must be in the mesh before it is added.
 */
#include "velmora/host/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

namespace {

// Appends triangle (a, b, c) wound so that its face normal points along `outward`.
void AddFacing(Mesh& mesh, int a, int b, int c, Vector3 outward) {
  const Vector3 pa = mesh.vertices[a], pb = mesh.vertices[b], pc = mesh.vertices[c];
  // A negative dot product means the face points inward; swapping two corners turns it round
  // without moving any vertex.
  if (Math::Dot(Math::Cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

}  // namespace

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3{0, 0, 0});
  // Indices left over after the last full triple are ignored, and a triangle with an index outside
  // the vertices is skipped whole.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    const int n = static_cast<int>(vertices.size());
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    // The cross product is left unnormalised: its length is twice the triangle's area, so larger
    // triangles pull the shared normal harder.
    const Vector3 face = Math::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& normal : normals) normal = Math::Normalize(normal);
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  normals.clear();
  uv.clear();
  colors.clear();
}

Vector3 Mesh::BoundsMin() const {
  if (vertices.empty()) return {0, 0, 0};
  // Starting from a real vertex rather than zero keeps the box of a mesh far from the origin from
  // reaching back to it.
  Vector3 m = vertices.front();
  for (const Vector3& v : vertices) m = glm::min(m, v);
  return m;
}

Vector3 Mesh::BoundsMax() const {
  if (vertices.empty()) return {0, 0, 0};
  Vector3 m = vertices.front();
  for (const Vector3& v : vertices) m = glm::max(m, v);
  return m;
}

std::shared_ptr<Mesh> Mesh::Clone() const {
  auto copy = std::make_shared<Mesh>();
  copy->vertices = vertices;
  copy->triangles = triangles;
  copy->normals = normals;
  copy->uv = uv;
  copy->colors = colors;
  return copy;
}

std::shared_ptr<Mesh> Mesh::Cube(float size) {
  auto mesh = std::make_shared<Mesh>();
  const float h = size * 0.5f;
  const Vector3 axes[3] = {Math::kRight, Math::kUp, Math::kForward};
  for (int axis = 0; axis < 3; ++axis) {
    // Each face gets four vertices of its own, 24 in all, because corners shared between faces
    // could not carry three different normals.
    for (float sign : {1.f, -1.f}) {
      const Vector3 n = axes[axis] * sign;
      const Vector3 u = axes[(axis + 1) % 3];
      const Vector3 v = axes[(axis + 2) % 3];
      const int base = static_cast<int>(mesh->vertices.size());
      const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const Vector2& c : corners) {
        // With size 1, the first corner of the right face is (1, -1, -1) * 0.5 = (0.5, -0.5,
        // -0.5).
        mesh->vertices.push_back((n + u * c.x + v * c.y) * h);
        mesh->normals.push_back(n);
        mesh->uv.push_back({(c.x + 1) * 0.5f, (c.y + 1) * 0.5f});
      }
      AddFacing(*mesh, base, base + 1, base + 2, n);
      AddFacing(*mesh, base, base + 2, base + 3, n);
    }
  }
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  // Fewer than three segments or two rings would enclose no volume, so smaller values are raised.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  auto mesh = std::make_shared<Mesh>();
  const float pi = std::numbers::pi_v<float>;
  for (int r = 0; r <= rings; ++r) {
    const float polar = pi * static_cast<float>(r) / static_cast<float>(rings);
    // One column more than there are segments: the last lies on the first but has u = 1 instead of
    // 0, so the texture does not run backwards across the seam. The defaults of 24 and 16 give 25
    // * 17 = 425 vertices.
    for (int s = 0; s <= segments; ++s) {
      const float azimuth = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                      std::sin(polar) * std::sin(azimuth)};
      mesh->vertices.push_back(n * radius);
      mesh->normals.push_back(n);
      mesh->uv.push_back({static_cast<float>(s) / segments, 1.f - static_cast<float>(r) / rings});
    }
  }
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // Corners of one patch: a and b on the upper row, c and d below them. With 24 segments a row
      // is 25 long, so r = 1, s = 0 gives 25, 26, 50 and 51.
      const int a = r * row + s, b = a + 1, c = a + row, d = c + 1;
      const Vector3 centre =
          (mesh->vertices[a] + mesh->vertices[b] + mesh->vertices[c] + mesh->vertices[d]) * 0.25f;
      // At a pole a whole row falls on one point, so the triangle with two corners there has no
      // area and is left out: a-b-c at the top, b-d-c at the bottom.
      if (r != 0) AddFacing(*mesh, a, b, c, centre);
      if (r != rings - 1) AddFacing(*mesh, b, d, c, centre);
    }
  }
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(float size) {
  auto mesh = std::make_shared<Mesh>();
  const float h = size * 0.5f;
  mesh->vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
  mesh->normals.assign(4, Math::kUp);
  mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // For size 10 the corners 0, 1, 2 give a cross product of (0, -100, 0), against up, so AddFacing
  // stores 0, 2, 1.
  AddFacing(*mesh, 0, 1, 2, Math::kUp);
  AddFacing(*mesh, 0, 2, 3, Math::kUp);
  return mesh;
}

VELMORA_REGISTER(Mesh);

}  // namespace Velmora

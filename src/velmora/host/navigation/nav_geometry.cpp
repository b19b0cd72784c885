/*
 * Flattens the scene's enabled surfaces and obstacles into plain world-space arrays.
 * CollectNavInput sends each surface through AddMesh or AddBox, which append to one shared vertex
 * list and add index triples offset by the vertices already there. Obstacles go another way: their
 * box corners shrink to a hull on the ground plane plus a height range.
 */
#include "velmora/host/navigation/nav_geometry.h"

#include <algorithm>
#include <array>

#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/world.h"

namespace Velmora::detail {
namespace {

// The box's corners in world space; corner i has x, y, z high for bits 1, 2, 4.
std::array<Vector3, 8> Corners(const Transform& t, Vector3 offset, Vector3 size) {
  std::array<Vector3, 8> out;
  const Math::Matrix4 toWorld = t.LocalToWorld();
  for (int i = 0; i < 8; ++i) {
    // A size of (2, 1, 4) with no offset puts corner 5 (bits 1 and 4) at (1, -0.5, 2) before the
    // transform.
    const Vector3 local = offset + size * Vector3((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                                                  (i & 4) ? 0.5f : -0.5f);
    out[i] = Vector3(toWorld * glm::vec4(local, 1.f));
  }
  return out;
}

// Recast finds a triangle's normal as cross(b - a, c - a).
Vector3 Normal(Vector3 a, Vector3 b, Vector3 c) { return glm::cross(b - a, c - a); }

int AddVertex(NavInput& in, Vector3 v) {
  in.vertices.insert(in.vertices.end(), {v.x, v.y, v.z});
  return static_cast<int>(in.vertices.size() / 3 - 1);
}

void AddBox(NavInput& in, const Transform& t, Vector3 offset, Vector3 size) {
  const auto corners = Corners(t, offset, size);
  Vector3 center(0.f);
  for (const Vector3& c : corners) center += c / 8.f;
  // Read before the corners go in: with 30 floats present base is 10, so corner 3 becomes vertex
  // 13.
  const int base = static_cast<int>(in.vertices.size() / 3);
  for (const Vector3& c : corners) AddVertex(in, c);
  // Each face: the corners with one axis bit fixed; wound to face away from the centre.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  for (const auto& f : kFaces) {
    Vector3 faceCenter(0.f);
    for (int k : f) faceCenter += corners[k] / 4.f;
    for (const auto& tri :
         {std::array<int, 3>{f[0], f[1], f[2]}, std::array<int, 3>{f[0], f[2], f[3]}}) {
      int a = tri[0], b = tri[1], c = tri[2];
      // kFaces has no consistent winding, so the normal is tested against the outward direction.
      // On an untransformed unit box, 0, 2, 6 gives +x on the low-x face and is swapped; 1, 3, 7
      // gives +x on the high-x face and stays.
      if (glm::dot(Normal(corners[a], corners[b], corners[c]), faceCenter - center) < 0)
        std::swap(b, c);
      in.triangles.insert(in.triangles.end(), {base + a, base + b, base + c});
    }
  }
}

void AddMesh(NavInput& in, const Transform& t, const NavMeshSurface& s) {
  const int count = static_cast<int>(s._Vertices.size());
  // Checked before anything is appended, because the loop below indexes `world` with these values
  // unchecked.
  for (int index : s._Triangles) {
    if (index < 0 || index >= count) throw IndexOutOfRange(index, count);
  }
  const Math::Matrix4 toWorld = t.LocalToWorld();
  const int base = static_cast<int>(in.vertices.size() / 3);
  std::vector<Vector3> world;
  world.reserve(s._Vertices.size());
  for (const Vector3& v : s._Vertices) {
    world.push_back(Vector3(toWorld * glm::vec4(v + s._Offset, 1.f)));
    AddVertex(in, world.back());
  }
  // One or two leftover indices are ignored: seven indices give two triangles.
  for (size_t i = 0; i + 2 < s._Triangles.size(); i += 3) {
    int a = s._Triangles[i], b = s._Triangles[i + 1], c = s._Triangles[i + 2];
    // Either winding: a face turned down is turned up.
    if (Normal(world[a], world[b], world[c]).y < 0) std::swap(b, c);
    in.triangles.insert(in.triangles.end(), {base + a, base + b, base + c});
  }
}

// The convex hull of the corners seen from above (monotone chain).
std::vector<Vector2> Footprint(const std::array<Vector3, 8>& corners) {
  std::vector<Vector2> p;
  for (const Vector3& c : corners) p.push_back({c.x, c.z});
  // Sorted by x, then by world z, which Vector2 holds in y; the chain below relies on this order.
  std::sort(p.begin(), p.end(),
            [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Positive for a left turn. Popping on <= 0 also drops collinear and repeated points, such as
  // the paired corners of an upright box.
  auto cross = [](Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vector2> hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // Comes back from the second-to-last point; `lower` stops this pass from popping points of the
  // first chain.
  for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  // The way back ends on the starting point again, so that duplicate is cut.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

}  // namespace

NavInput CollectNavInput(const World& world) {
  NavInput in;
  for (NavMeshSurface* s : world.FindAll<NavMeshSurface>()) {
    if (!s->IsActiveAndEnabled()) continue;
    const Transform& t = s->GetTransform();
    if (s->_Shape == NavMeshShape::Mesh) {
      AddMesh(in, t, *s);
    } else {
      AddBox(in, t, s->_Offset, s->_Size);
    }
  }
  for (NavMeshObstacle* o : world.FindAll<NavMeshObstacle>()) {
    if (!o->IsActiveAndEnabled()) continue;
    const auto corners = Corners(o->GetTransform(), o->_Offset, o->_Size);
    NavObstacle ob;
    ob.minY = ob.maxY = corners[0].y;
    for (const Vector3& c : corners) {
      ob.minY = std::min(ob.minY, c.y);
      ob.maxY = std::max(ob.maxY, c.y);
    }
    for (Vector2 p : Footprint(corners)) ob.footprint.insert(ob.footprint.end(), {p.x, 0.f, p.y});
    // Nine floats are three corners. A box that projects to a line leaves two, which enclose no
    // area.
    if (ob.footprint.size() >= 9) in.obstacles.push_back(std::move(ob));
  }
  return in;
}

}  // namespace Velmora::detail

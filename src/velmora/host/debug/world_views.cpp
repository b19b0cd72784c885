/*
 * Draws wireframes of the active colliders and, separately, the navigation mesh with its recent
 * paths. Collider outlines other than the mesh mark are built as points in the collider's local
 * space, offset included, and then placed by its transform, so they follow its position, rotation
 * and scale. The painter projects the points and drops segments with an end that is not in front
 * of the camera.
 */
#include "velmora/host/debug/world_views.h"

#include <cmath>
#include <vector>

#include "velmora/host/debug/overlay_painter.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// Keep this even: Stadium gives half of it to each round end.
constexpr int kRoundSegments = 24;
constexpr float kPi = 3.14159265f;

const Color kSolid{0.3f, 1, 0.4f, 1};
const Color kStatic{0.3f, 0.85f, 1, 1};
const Color kTrigger{1, 0.6f, 0.1f, 1};
const Color kNavFill{0.2f, 0.45f, 1, 0.28f};
const Color kNavEdge{0.45f, 0.7f, 1, 0.9f};
const Color kPath{1, 0.95f, 0.2f, 1};

// A closed outline of local points, placed by the transform.
void Outline(OverlayPainter& paint, const Transform& t, const std::vector<Vector3>& points,
             Color color) {
  // The modulo joins the last point to the first, so shapes are passed without repeating their
  // start.
  for (size_t i = 0; i < points.size(); ++i) {
    paint.WorldLine(t.TransformPoint(points[i]), t.TransformPoint(points[(i + 1) % points.size()]),
                    color);
  }
}

// A circle of `radius` around `centre` in the plane of axes a and b.
std::vector<Vector3> Circle(Vector3 centre, float radius, Vector3 a, Vector3 b) {
  std::vector<Vector3> points;
  for (int i = 0; i < kRoundSegments; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kRoundSegments;
    // The axes must be unit length and at right angles for a true circle. Steps are 360 / 24 = 15
    // degrees and stop short of the full turn, as Outline closes it.
    points.push_back(centre + a * (radius * std::cos(angle)) + b * (radius * std::sin(angle)));
  }
  return points;
}

// A rectangle with round ends along `along` (unit), of total length and radius, in the plane of
// `along` and `across`.
std::vector<Vector3> Stadium(Vector3 centre, Vector3 along, Vector3 across, float length,
                             float radius) {
  // Distance from the centre to the middle of each round end: length 2 and radius 0.5 give 0.5, so
  // the tips reach 1. A length below the diameter gives 0, and the shape becomes a circle.
  const float straight = std::max(0.f, length * 0.5f - radius);
  std::vector<Vector3> points;
  for (int end = 0; end < 2; ++end) {
    const float sign = end == 0 ? 1.f : -1.f;
    // Both ends of the half circle are included, 13 points a side. The straight edges need no
    // points of their own: they arise where one half's last point joins the other's first.
    for (int i = 0; i <= kRoundSegments / 2; ++i) {
      const float angle = kPi * static_cast<float>(i) / (kRoundSegments / 2);
      points.push_back(centre + along * (sign * straight) +
                       across * (sign * radius * std::cos(angle)) +
                       along * (sign * radius * std::sin(angle)));
    }
  }
  return points;
}

// A trigger keeps its colour whether or not it has a body; the other two colours tell colliders
// with an attached body from those without.
Color ColorOf(bool trigger, bool moving) { return trigger ? kTrigger : moving ? kSolid : kStatic; }

void Draw2D(OverlayPainter& paint, const Collider2D& c) {
  const Transform& t = c.GetTransform();
  const VolumeShape2D shape = c.Shape();
  const Vector3 offset(c._Offset.x, c._Offset.y, 0);
  const Color color = ColorOf(c.IsTrigger(), c.AttachedBody() != nullptr);
  const Vector3 x(1, 0, 0), y(0, 1, 0);
  switch (shape.kind) {
    case VolumeShape2D::Kind::Box: {
      const Vector3 h(shape.size.x * 0.5f, shape.size.y * 0.5f, 0);
      Outline(paint, t,
              {offset + Vector3(-h.x, -h.y, 0), offset + Vector3(h.x, -h.y, 0),
               offset + Vector3(h.x, h.y, 0), offset + Vector3(-h.x, h.y, 0)},
              color);
      break;
    }
    case VolumeShape2D::Kind::Circle:
      Outline(paint, t, Circle(offset, shape.radius, x, y), color);
      break;
    case VolumeShape2D::Kind::Capsule: {
      const bool vertical = shape.direction == CapsuleDirection2D::Vertical;
      // The size along the capsule's direction is its full length, round ends included, and the
      // other size is its diameter: a vertical 1 by 2 capsule has length 2 and radius 0.5.
      const float length = vertical ? shape.size.y : shape.size.x;
      const float radius = (vertical ? shape.size.x : shape.size.y) * 0.5f;
      Outline(paint, t, Stadium(offset, vertical ? y : x, vertical ? x : y, length, radius), color);
      break;
    }
  }
}

void Draw3D(OverlayPainter& paint, const Collider3D& c) {
  const Transform& t = c.GetTransform();
  const VolumeShape3D shape = c.Shape();
  const Vector3 o = c._Offset;
  const Color color = ColorOf(c.IsTrigger(), c.AttachedBody() != nullptr);
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  switch (shape.kind) {
    case VolumeShape3D::Kind::Box: {
      const Vector3 h = shape.size * 0.5f;
      // The three bits of i pick the sides in x, y and z: corner 5 is 4 + 1, so +x, -y, +z.
      const auto corner = [&](int i) {
        return t.TransformPoint(
            o + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
      };
      for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
          // Going just from a clear bit to a set one draws an edge from one of its ends, which
          // gives 8 * 3 / 2 = 12 edges without repeats.
          if (!(i & bit)) paint.WorldLine(corner(i), corner(i | bit), color);
        }
      }
      break;
    }
    case VolumeShape3D::Kind::Sphere:
      // Three circles, in the xy, yz and zx planes.
      for (int a = 0; a < 3; ++a)
        Outline(paint, t, Circle(o, shape.radius, axes[a], axes[(a + 1) % 3]), color);
      break;
    case VolumeShape3D::Kind::Capsule: {
      // The direction's number is used as an index into axes, so its values must stay 0, 1 and 2
      // in the order x, y, z.
      const int d = static_cast<int>(shape.direction);
      const Vector3 along = axes[d], a = axes[(d + 1) % 3], b = axes[(d + 2) % 3];
      // Two outlines at right angles, sharing the long axis, suggest the round body.
      Outline(paint, t, Stadium(o, along, a, shape.height, shape.radius), color);
      Outline(paint, t, Stadium(o, along, b, shape.height, shape.radius), color);
      break;
    }
    case VolumeShape3D::Kind::Mesh: {
      // A mark where the mesh volume sits; its triangles would hide the scene.
      const Vector3 p = t.TransformPoint(o);
      // The cross is one unit long along the world's axes: the transform moves its centre but does
      // not turn or scale it.
      for (const Vector3& axis : axes) paint.WorldLine(p - axis * 0.5f, p + axis * 0.5f, color);
      break;
    }
  }
}

}  // namespace

// Returns the number of active colliders handed to the painter, including those that end up off
// the screen.
int DrawPhysicsVolumes(World& world, OverlayPainter& paint) {
  int drawn = 0;
  for (const Collider2D* c : world.FindAll<Collider2D>()) {
    if (!c->IsActiveAndEnabled()) continue;
    Draw2D(paint, *c);
    ++drawn;
  }
  for (const Collider3D* c : world.FindAll<Collider3D>()) {
    if (!c->IsActiveAndEnabled()) continue;
    Draw3D(paint, *c);
    ++drawn;
  }
  return drawn;
}

int DrawNavigation(World& world, OverlayPainter& paint) {
  NavigationMesh* mesh = world.FindService<NavigationMesh>();
  if (!mesh) return 0;
  int drawn = 0;
  // A little above the surface, so the lines are not hidden in it.
  const Vector3 lift(0, 0.05f, 0);
  mesh->ForEachPolygon([&](std::span<const Vector3> corners) {
    // Counted before projection, so the result is the number of polygons in the mesh, not of those
    // visible.
    ++drawn;
    std::vector<Vector2> screen;
    for (const Vector3& c : corners) {
      const auto p = paint.OnScreen(c + lift);
      // Leaves the callback for this polygon alone; the walk goes on with the next.
      if (!p) return;  // partly behind the camera: left out
      screen.push_back(*p);
    }
    // A fan from corner 0, which covers a convex polygon exactly: five corners give 0-1-2, 0-2-3
    // and 0-3-4.
    for (size_t i = 1; i + 1 < screen.size(); ++i) {
      paint.Triangle(screen[0], screen[i], screen[i + 1], kNavFill);
    }
    for (size_t i = 0; i < screen.size(); ++i)
      paint.Line(screen[i], screen[(i + 1) % screen.size()], kNavEdge, 1.f);
  });
  const double now = world.GetTime().TimeSinceStart();
  for (const auto& path : mesh->RecentPaths()) {
    // Paths older than kRecentSeconds may still be in the list, so their age is checked here.
    if (now - path.time > NavigationMesh::kRecentSeconds) continue;
    for (size_t i = 0; i + 1 < path.corners.size(); ++i) {
      paint.WorldLine(path.corners[i] + lift, path.corners[i + 1] + lift, kPath);
    }
    for (const Vector3& c : path.corners) {
      if (const auto p = paint.OnScreen(c + lift)) {
        paint.Line(*p - Vector2{3, 0}, *p + Vector2{3, 0}, kPath, 6);
      }
    }
  }
  return drawn;
}

}  // namespace Velmora

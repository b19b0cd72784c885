// Volume shapes: what a collider describes, measured in the frame of what carries it, built as a
// Bullet shape.
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

#include "velmora/host/core/fault.h"
#include "velmora/host/physics3d/backend/bullet_scene.h"
#include "velmora/host/scene/entity.h"

namespace Velmora::detail {
namespace {

// Absolute slack for each component when two measurements are compared: a drift of 0.00005 counts
// as unchanged, one of 0.001 does not.
constexpr float kTolerance = 1e-4f;
// Lower bound for box half extents and for sphere and capsule radii, so a zero size or scale still
// yields a shape with volume. A flat box comes out 0.01 thick.
constexpr float kMinExtent = 0.005f;
constexpr float kBoxMargin = 0.04f;

bool Close(Vector3 a, Vector3 b) {
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance &&
         std::abs(a.z - b.z) <= kTolerance;
}

float Largest(Vector3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

// The form has to match exactly, which includes the mesh version, while pose and scale get some
// slack. The absolute value of the dot product is needed because q and -q are the same rotation.
bool Geometry3D::Near(const Geometry3D& o) const {
  return form == o.form && Close(scale, o.scale) && Close(center, o.center) &&
         std::abs(glm::dot(rotation, o.rotation)) >= 1 - 1e-7f;
}

// The center is tested exactly, without slack; the rotation counts as identity when w is close to
// 1 or -1.
bool Geometry3D::Centered() const {
  return center == Vector3(0.f) && std::abs(rotation.w) >= 1 - 1e-7f;
}

// Sizes use the absolute scale, but the offset keeps the sign: with scale x -2 and offset x 1 the
// center lies at x -2 and the size factor is 2.
Geometry3D BulletScene::MeasureGeometry(const Volume3D& v) const {
  const Collider3D& c = *v.component;
  const Entity& e = *v.entity;
  const Transform& t = e.GetTransform();
  Geometry3D g;
  g.form = c.Shape();
  const Vector3 scale = t.LossyScale();
  g.scale = glm::abs(scale);
  const Entity* frame = v.owner ? v.owner->entity : &e;
  if (frame == &e) {
    g.center = scale * c._Offset;
    return g;
  }
  const Transform& ft = frame->GetTransform();
  // Only the frame's rotation and position are undone, not its scale, so the center stays in world
  // units along the body's axes. An unrotated body at x 5 and a volume center at x 7 give x 2.
  const Quaternion toFrame = glm::inverse(ft.Rotation());
  g.center = toFrame * (t.TransformPoint(c._Offset) - ft.Position());
  g.rotation = glm::normalize(toFrame * t.Rotation());
  return g;
}

// Each call adds one user, for a new entry as well as a found one, and ReleaseShape has to give it
// back.
btCollisionShape* BulletScene::SharedPrimitive(const PrimitiveKey& key) {
  for (SharedShape& entry : sharedShapes_) {
    if (entry.key == key) {
      ++entry.users;
      return entry.shape;
    }
  }
  // The primitives come from the scene's shape pool, so the narrow phase reads them close together.
  void* block = shapeMemory_.Allocate();
  btCollisionShape* shape = nullptr;
  const btVector3 size(key.a, key.b, key.c);
  switch (key.type) {
    case PrimitiveKey::Type::Box:
      // A smallest half extent of 0.02 gives a margin of 0.01; from 0.08 upward the margin stays
      // at 0.04.
      shape = new (block) btBoxShape(size);
      // The margin lies inside the box; keep it smaller than thin boxes.
      shape->setMargin(std::min(kBoxMargin, std::min({key.a, key.b, key.c}) * 0.5f));
      break;
    case PrimitiveKey::Type::Sphere:
      shape = new (block) btSphereShape(key.a);
      break;
    case PrimitiveKey::Type::CapsuleX:
      shape = new (block) btCapsuleShapeX(key.a, key.b);
      break;
    case PrimitiveKey::Type::CapsuleY:
      shape = new (block) btCapsuleShape(key.a, key.b);
      break;
    case PrimitiveKey::Type::CapsuleZ:
      shape = new (block) btCapsuleShapeZ(key.a, key.b);
      break;
  }
  sharedShapes_.push_back({key, shape, 1});
  return shape;
}

// Leaves v.mesh alone, so the caller decides when the triangles behind a mesh shape may go.
void BulletScene::ReleaseShape(Volume3D& v) {
  btCollisionShape* shape = v.shape;
  v.shape = nullptr;
  if (v.ownShape) {
    v.ownShape.reset();
    return;
  }
  if (!shape) return;
  for (size_t i = 0; i < sharedShapes_.size(); ++i) {
    SharedShape& entry = sharedShapes_[i];
    if (entry.shape != shape) continue;
    if (--entry.users == 0) {
      // The shape was built with placement new in a pool block, so it is destroyed by hand before
      // the block goes back.
      shape->~btCollisionShape();
      shapeMemory_.Free(shape);
      entry = sharedShapes_.back();
      sharedShapes_.pop_back();
    }
    return;
  }
}

// Box, sphere and capsule end in the shared path and return early; a mesh gets a shape of its own,
// installed at the bottom. The sizes come from v.geometry, which must be measured beforehand.
void BulletScene::BuildShape(Volume3D& v) {
  const Geometry3D& g = v.geometry;
  const VolumeShape3D& form = g.form;
  // Primitives of the same kind and size share one shape, as Bullet means shapes to be used: a
  // crowd of alike bodies then reads one shape in the narrow phase instead of one each.
  auto primitive = [&](PrimitiveKey::Type type, float a, float b = 0, float c = 0) {
    btCollisionShape* shared = SharedPrimitive({type, a, b, c});
    ReleaseShape(v);  // after taking the new one: the same shape keeps its user count
    v.shape = shared;
    v.mesh.reset();
  };
  ShapePtr shape;
  std::unique_ptr<btTriangleMesh> mesh;
  switch (form.kind) {
    case VolumeShape3D::Kind::Box: {
      const Vector3 half = glm::max(form.size * g.scale * 0.5f, Vector3(kMinExtent));
      primitive(PrimitiveKey::Type::Box, half.x, half.y, half.z);
      return;
    }
    case VolumeShape3D::Kind::Sphere:
      // A sphere can't stretch, so it takes the largest of the three scale factors.
      primitive(PrimitiveKey::Type::Sphere, std::max(form.radius * Largest(g.scale), kMinExtent));
      return;
    case VolumeShape3D::Kind::Capsule: {
      const int axis = static_cast<int>(form.direction);
      // The radius follows the larger scale across the axis. A Y capsule with radius 0.5, height 2
      // and scale (1, 3, 2) gets radius 1 and a straight part of 6 - 2 = 4.
      float across = 0;
      for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, g.scale[i]);
      }
      const float radius = std::max(form.radius * across, kMinExtent);
      // Bullet wants the length between the cap centers, not end to end. A height below two radii
      // gives 0, which is a sphere.
      const float straight = std::max(form.height * g.scale[axis] - 2 * radius, 0.f);
      const auto type = axis == 0   ? PrimitiveKey::Type::CapsuleX
                        : axis == 2 ? PrimitiveKey::Type::CapsuleZ
                                    : PrimitiveKey::Type::CapsuleY;
      primitive(type, radius, straight);
      return;
    }
    case VolumeShape3D::Kind::Mesh: {
      const auto& m = static_cast<const MeshCollider3D&>(*v.component);
      const auto& vertices = m._Vertices;
      const auto& triangles = m._Triangles;
      // SetMesh checks this too, but the arrays are also described fields that can be filled
      // without it. Throwing here leaves the volume's current shape in place.
      for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
          throw IndexOutOfRange(index, static_cast<long long>(vertices.size()));
        }
      }
      // One or two leftover indices after the last full triple are ignored.
      const size_t count = triangles.size() / 3;
      if (v.owner && !v.trigger) {
        // A moving solid mesh collides as the convex hull of its vertices.
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the last point.
        for (const Vector3& p : vertices) hull->addPoint(ToBullet(p * g.scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        shape = ShapePtr(hull.release());
      } else if (count == 0) {
        shape = ShapePtr(new btEmptyShape());
      } else {
        mesh = std::make_unique<btTriangleMesh>();
        for (size_t i = 0; i < count; ++i) {
          mesh->addTriangle(ToBullet(vertices[triangles[3 * i]] * g.scale),
                            ToBullet(vertices[triangles[3 * i + 1]] * g.scale),
                            ToBullet(vertices[triangles[3 * i + 2]] * g.scale));
        }
        // Bullet keeps a pointer to the triangle data instead of copying it, so the mesh must live
        // as long as this shape.
        shape = ShapePtr(new btBvhTriangleMeshShape(mesh.get(), true, true));
      }
      break;
    }
  }
  // The old shape goes first, while v.mesh still holds the triangles it may point to.
  ReleaseShape(v);
  v.shape = shape.get();
  v.ownShape = std::move(shape);
  v.mesh = std::move(mesh);
}

}  // namespace Velmora::detail

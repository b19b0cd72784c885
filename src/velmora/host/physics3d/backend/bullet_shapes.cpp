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

constexpr float kTolerance = 1e-4f;
constexpr float kMinExtent = 0.005f;
constexpr float kBoxMargin = 0.04f;

bool Close(Vector3 a, Vector3 b) {
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance &&
         std::abs(a.z - b.z) <= kTolerance;
}

float Largest(Vector3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

bool Geometry3D::Near(const Geometry3D& o) const {
  return form == o.form && Close(scale, o.scale) && Close(center, o.center) &&
         std::abs(glm::dot(rotation, o.rotation)) >= 1 - 1e-7f;
}

bool Geometry3D::Centered() const {
  return center == Vector3(0.f) && std::abs(rotation.w) >= 1 - 1e-7f;
}

Geometry3D BulletScene::MeasureGeometry(const Volume3D& v) const {
  const Collider3D& c = *v.component;
  const Entity& e = c.GetEntity();
  const Transform& t = e.GetTransform();
  Geometry3D g;
  g.form = c.Shape();
  const Vector3 scale = t.LossyScale();
  g.scale = glm::abs(scale);
  const Entity* frame = v.owner ? &v.owner->component->GetEntity() : &e;
  if (frame == &e) {
    g.center = scale * c._Offset;
    return g;
  }
  const Transform& ft = frame->GetTransform();
  const Quaternion toFrame = glm::inverse(ft.Rotation());
  g.center = toFrame * (t.TransformPoint(c._Offset) - ft.Position());
  g.rotation = glm::normalize(toFrame * t.Rotation());
  return g;
}

void BulletScene::BuildShape(Volume3D& v) {
  const Geometry3D& g = v.geometry;
  const VolumeShape3D& form = g.form;
  ShapePtr shape;
  // The primitives come from the scene's shape pool, so the narrow phase reads them close together.
  auto primitive = [&]<class S, class... A>(std::type_identity<S>, A... args) {
    return ShapePtr(new (shapeMemory_.Allocate()) S(args...), ShapeDelete{&shapeMemory_});
  };
  std::unique_ptr<btTriangleMesh> mesh;
  switch (form.kind) {
    case VolumeShape3D::Kind::Box: {
      const Vector3 half = glm::max(form.size * g.scale * 0.5f, Vector3(kMinExtent));
      shape = primitive(std::type_identity<btBoxShape>(), ToBullet(half));
      // The margin lies inside the box; keep it smaller than thin boxes.
      shape->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
      break;
    }
    case VolumeShape3D::Kind::Sphere:
      shape = primitive(std::type_identity<btSphereShape>(),
                        std::max(form.radius * Largest(g.scale), kMinExtent));
      break;
    case VolumeShape3D::Kind::Capsule: {
      const int axis = static_cast<int>(form.direction);
      float across = 0;
      for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, g.scale[i]);
      }
      const float radius = std::max(form.radius * across, kMinExtent);
      const float straight = std::max(form.height * g.scale[axis] - 2 * radius, 0.f);
      if (axis == 0) {
        shape = primitive(std::type_identity<btCapsuleShapeX>(), radius, straight);
      } else if (axis == 2) {
        shape = primitive(std::type_identity<btCapsuleShapeZ>(), radius, straight);
      } else {
        shape = primitive(std::type_identity<btCapsuleShape>(), radius, straight);
      }
      break;
    }
    case VolumeShape3D::Kind::Mesh: {
      const auto& m = static_cast<const MeshCollider3D&>(*v.component);
      const auto& vertices = m._Vertices;
      const auto& triangles = m._Triangles;
      for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
          throw IndexOutOfRange(index, static_cast<long long>(vertices.size()));
        }
      }
      const size_t count = triangles.size() / 3;
      if (v.owner && !v.trigger) {
        // A moving solid mesh collides as the convex hull of its vertices.
        auto hull = std::make_unique<btConvexHullShape>();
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
        shape = ShapePtr(new btBvhTriangleMeshShape(mesh.get(), true, true));
      }
      break;
    }
  }
  v.shape = std::move(shape);
  v.mesh = std::move(mesh);
}

}  // namespace Velmora::detail

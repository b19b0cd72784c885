#pragma once
// 3D volumes: box, sphere, capsule and triangle mesh, each solid or a trigger. A volume moves with
// the nearest enabled Rigidbody3D on its entity or an ancestor; without one it is static. Sizes
// scale with the entity's scale. Designer fields may change at run time and take effect at the next
// physics step (mesh arrays: through SetMesh). A volume on a child entity keeps its pose relative
// to the body; it is noticed moving relative to it, or changing parent, at the next step.
//
// A volume that is disabled, switched off with its entity, or destroyed leaves the simulation at
// once. The volumes it touched hear their exit at the next physics step (a destroyed one's at its
// teardown, as its entity is gone by then); it hears none itself, being off.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

namespace detail {
struct Volume3D;
class BulletScene;
}  // namespace detail

class Rigidbody3D;

enum class Axis3D { X = 0, Y = 1, Z = 2 };

// A volume's shape in its entity's space, before scale.
struct VolumeShape3D {
  enum class Kind { Box, Sphere, Capsule, Mesh } kind = Kind::Box;
  Vector3 size{1, 1, 1};  // box
  float radius = 0.5f;    // sphere and capsule
  float height = 2;       // capsule, end to end
  Axis3D direction = Axis3D::Y;
  uint32_t meshVersion = 0;
  bool operator==(const VolumeShape3D&) const = default;
};

class Collider3D : public Component {
  VELMORA_OBJECT(Collider3D, Component)

  bool _IsTrigger = false;
  Vector3 _Offset{0, 0, 0};
  float _Friction = 0.5f;

  // Also updates the simulation at once, so a ray cast right after the call sees the new kind.
  void SetTrigger(bool isTrigger);
  bool IsTrigger() const { return _IsTrigger; }
  // The body this volume moves with, or null for a static volume.
  Rigidbody3D* AttachedBody() const;

  virtual VolumeShape3D Shape() const = 0;

  static void Describe(TypeBuilder<Collider3D>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRetired() override;
  // Rebuilds the volume in the simulation now (a new mesh).
  void Refresh();

 private:
  friend class detail::BulletScene;
  // The fields its shape is made from, as they lie in the subclass (12 bytes at most): a step
  // compares them with the last ones instead of building the shape through the virtual table.
  virtual std::span<const std::byte> ShapeBytes() const = 0;

  detail::Volume3D* volume_ = nullptr;  // set while in the simulation
  uint32_t lastId_ = 0;
};

class BoxCollider3D : public Collider3D {
  VELMORA_OBJECT(BoxCollider3D, Collider3D)
  Vector3 _Size{1, 1, 1};
  VolumeShape3D Shape() const override { return {VolumeShape3D::Kind::Box, _Size}; }
  static void Describe(TypeBuilder<BoxCollider3D>& t);

 private:
  std::span<const std::byte> ShapeBytes() const override {
    return {reinterpret_cast<const std::byte*>(&_Size), sizeof(_Size)};
  }
};

class SphereCollider3D : public Collider3D {
  VELMORA_OBJECT(SphereCollider3D, Collider3D)
  float _Radius = 0.5f;
  VolumeShape3D Shape() const override { return {VolumeShape3D::Kind::Sphere, {0, 0, 0}, _Radius}; }
  static void Describe(TypeBuilder<SphereCollider3D>& t);

 private:
  std::span<const std::byte> ShapeBytes() const override {
    return {reinterpret_cast<const std::byte*>(&_Radius), sizeof(_Radius)};
  }
};

// A cylinder with hemispherical ends; `_Height` runs from end to end along `_Direction`.
class CapsuleCollider3D : public Collider3D {
  VELMORA_OBJECT(CapsuleCollider3D, Collider3D)
  float _Radius = 0.5f;
  float _Height = 2;
  Axis3D _Direction = Axis3D::Y;
  VolumeShape3D Shape() const override {
    return {VolumeShape3D::Kind::Capsule, {0, 0, 0}, _Radius, _Height, _Direction};
  }
  static void Describe(TypeBuilder<CapsuleCollider3D>& t);

 private:
  // The three lie together, in this order.
  std::span<const std::byte> ShapeBytes() const override {
    const auto* first = reinterpret_cast<const std::byte*>(&_Radius);
    const auto* end = reinterpret_cast<const std::byte*>(&_Direction) + sizeof(_Direction);
    return {first, static_cast<size_t>(end - first)};
  }
};

// Triangles as index triples into the vertex list, in the entity's space; either winding. Static
// and trigger meshes collide as triangles; a solid mesh carried by a body collides as the convex
// hull of its vertices. Two triangle meshes never detect each other.
class MeshCollider3D : public Collider3D {
  VELMORA_OBJECT(MeshCollider3D, Collider3D)
  std::vector<Vector3> _Vertices;
  std::vector<int> _Triangles;

  // Replaces the mesh and rebuilds the volume at once. Throws IndexOutOfRange for a triangle index
  // outside the vertex list (the old mesh stays).
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  VolumeShape3D Shape() const override {
    VolumeShape3D s;
    s.kind = VolumeShape3D::Kind::Mesh;
    s.meshVersion = version_;
    return s;
  }
  static void Describe(TypeBuilder<MeshCollider3D>& t);

 private:
  // The arrays change only through SetMesh, which counts a version.
  std::span<const std::byte> ShapeBytes() const override {
    return {reinterpret_cast<const std::byte*>(&version_), sizeof(version_)};
  }

  uint32_t version_ = 0;
};

}  // namespace Velmora

#pragma once
// 2D volumes: box, circle and capsule. A volume moves with the nearest enabled Rigidbody2D on its
// entity or an ancestor; without one it is static. Sizes scale with the entity's scale. Designer
// fields may change at run time and take effect at the next physics step.
//
// A volume that is disabled, switched off with its entity, or destroyed leaves the simulation at
// once. The volumes it touched hear their exit at the next physics step (a destroyed one's at its
// teardown, as its entity is gone by then); it hears none itself, being off.
#include <cstdint>

#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

namespace detail {
struct Volume2D;
class Box2DScene;
}  // namespace detail

class Rigidbody2D;

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A volume's shape in its entity's space, before scale.
struct VolumeShape2D {
  enum class Kind { Box, Circle, Capsule } kind = Kind::Box;
  Vector2 size{1, 1};   // box and capsule
  float radius = 0.5f;  // circle
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
  bool operator==(const VolumeShape2D&) const = default;
};

class Collider2D : public Component {
  VELMORA_OBJECT(Collider2D, Component)

  bool _IsTrigger = false;
  Vector2 _Offset{0, 0};
  float _Friction = 0.4f;

  // Also updates the simulation at once, so a ray cast right after the call sees the new kind.
  void SetTrigger(bool isTrigger);
  bool IsTrigger() const { return _IsTrigger; }
  // The body this volume moves with, or null for a static volume.
  Rigidbody2D* AttachedBody() const;

  virtual VolumeShape2D Shape() const = 0;

  static void Describe(TypeBuilder<Collider2D>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRetired() override;

 private:
  friend class detail::Box2DScene;
  detail::Volume2D* volume_ = nullptr;  // set while in the simulation
  uint32_t lastId_ = 0;
};

class BoxCollider2D : public Collider2D {
  VELMORA_OBJECT(BoxCollider2D, Collider2D)
  Vector2 _Size{1, 1};
  VolumeShape2D Shape() const override { return {VolumeShape2D::Kind::Box, _Size}; }
  static void Describe(TypeBuilder<BoxCollider2D>& t);
};

class CircleCollider2D : public Collider2D {
  VELMORA_OBJECT(CircleCollider2D, Collider2D)
  float _Radius = 0.5f;
  VolumeShape2D Shape() const override { return {VolumeShape2D::Kind::Circle, {0, 0}, _Radius}; }
  static void Describe(TypeBuilder<CircleCollider2D>& t);
};

// A rectangle with fully rounded ends along its direction.
class CapsuleCollider2D : public Collider2D {
  VELMORA_OBJECT(CapsuleCollider2D, Collider2D)
  Vector2 _Size{1, 2};
  CapsuleDirection2D _Direction = CapsuleDirection2D::Vertical;
  VolumeShape2D Shape() const override {
    return {VolumeShape2D::Kind::Capsule, _Size, 0, _Direction};
  }
  static void Describe(TypeBuilder<CapsuleCollider2D>& t);
};

}  // namespace Velmora

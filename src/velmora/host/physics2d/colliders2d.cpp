/*
 * Ties collider components to the physics scene: enabling one adds its volume, disabling removes
 * it, and destruction queues or flushes what is left. Designer fields are only registered here;
 * the scene reads them at each step.
 */
#include "velmora/host/physics2d/colliders2d.h"

#include "velmora/host/physics2d/backend/box2d_scene.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Collider2D::Describe(TypeBuilder<Collider2D>& t) {
  t.Field("_IsTrigger", &Collider2D::_IsTrigger)
      .Field("_Offset", &Collider2D::_Offset)
      .Field("_Friction", &Collider2D::_Friction);
}

void Collider2D::SetTrigger(bool isTrigger) {
  _IsTrigger = isTrigger;
  // Compares with the simulated state, so a repeated call does not wake bodies for nothing. While
  // disabled, only the field changes, and AddVolume reads it later.
  if (volume_ && volume_->trigger != isTrigger) {
    GetWorld().GetService<Physics2DWorld>().Backend().ApplyTrigger(*volume_);
  }
}

Rigidbody2D* Collider2D::AttachedBody() const {
  // Also null while the collider is disabled, as it then has no volume.
  return volume_ && volume_->owner ? volume_->owner->component : nullptr;
}

void Collider2D::OnEnable() { GetWorld().GetService<Physics2DWorld>().Backend().AddVolume(*this); }

void Collider2D::OnDisable() {
  // Unlike OnEnable, this copes with a world that has no physics service.
  if (auto* physics = GetWorld().FindService<Physics2DWorld>())
    physics->Backend().RemoveVolume(*this);
}

void Collider2D::OnDestroy() {
  if (auto* physics = GetWorld().FindService<Physics2DWorld>())
    physics->Backend().FlushVolume(*this);
}

// Only queues the removal, which Step carries out before it simulates.
void Collider2D::OnRetired() {
  if (!volume_) return;
  if (auto* physics = GetWorld().FindService<Physics2DWorld>()) physics->Backend().Doom(*this);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& t) {
  t.Field("_Size", &BoxCollider2D::_Size);
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
  t.Field("_Radius", &CircleCollider2D::_Radius);
}

void CapsuleCollider2D::Describe(TypeBuilder<CapsuleCollider2D>& t) {
  t.Field("_Size", &CapsuleCollider2D::_Size).Field("_Direction", &CapsuleCollider2D::_Direction);
}

VELMORA_REGISTER(BoxCollider2D);
VELMORA_REGISTER(CircleCollider2D);
VELMORA_REGISTER(CapsuleCollider2D);

VELMORA_ENUM_NAMES(CapsuleDirection2D, Vertical, Horizontal);
}  // namespace Velmora

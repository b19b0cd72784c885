/*
 * Connects collider components to the Bullet scene. Enabling adds a volume, disabling removes it,
 * and the destroy and retire hooks pass the remaining teardown to the backend. A non-null volume_
 * marks a collider that is in the simulation; without one, setters just store their values.
 */
#include "velmora/host/physics3d/colliders3d.h"

#include "velmora/host/physics3d/backend/bullet_scene.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Collider3D::Describe(TypeBuilder<Collider3D>& t) {
  t.Field("_IsTrigger", &Collider3D::_IsTrigger)
      .Field("_Offset", &Collider3D::_Offset)
      .Field("_Friction", &Collider3D::_Friction);
}

// Rebuilds only on a real change, since a mesh may need another kind of shape as a trigger.
void Collider3D::SetTrigger(bool isTrigger) {
  _IsTrigger = isTrigger;
  if (volume_ && volume_->trigger != isTrigger) {
    volume_->trigger = isTrigger;
    Refresh();
  }
}

Rigidbody3D* Collider3D::AttachedBody() const {
  return volume_ && volume_->owner ? volume_->owner->component : nullptr;
}

void Collider3D::Refresh() {
  if (volume_) GetWorld().GetService<Physics3DWorld>().Backend().Refresh(*volume_);
}

void Collider3D::OnEnable() { GetWorld().GetService<Physics3DWorld>().Backend().AddVolume(*this); }

// Uses FindService and tolerates a missing physics world, unlike OnEnable, which requires one.
void Collider3D::OnDisable() {
  if (auto* physics = GetWorld().FindService<Physics3DWorld>())
    physics->Backend().RemoveVolume(*this);
}

void Collider3D::OnDestroy() {
  if (auto* physics = GetWorld().FindService<Physics3DWorld>())
    physics->Backend().FlushVolume(*this);
}

void Collider3D::OnRetired() {
  if (!volume_) return;
  if (auto* physics = GetWorld().FindService<Physics3DWorld>()) physics->Backend().Doom(*this);
}

void BoxCollider3D::Describe(TypeBuilder<BoxCollider3D>& t) {
  t.Field("_Size", &BoxCollider3D::_Size);
}

void SphereCollider3D::Describe(TypeBuilder<SphereCollider3D>& t) {
  t.Field("_Radius", &SphereCollider3D::_Radius);
}

void CapsuleCollider3D::Describe(TypeBuilder<CapsuleCollider3D>& t) {
  t.Field("_Radius", &CapsuleCollider3D::_Radius)
      .Field("_Height", &CapsuleCollider3D::_Height)
      .Field("_Direction", &CapsuleCollider3D::_Direction);
}

void MeshCollider3D::Describe(TypeBuilder<MeshCollider3D>& t) {
  t.Field("_Vertices", &MeshCollider3D::_Vertices).Field("_Triangles", &MeshCollider3D::_Triangles);
}

void MeshCollider3D::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  // All indices are checked before either array is replaced, so a throw leaves the old mesh and
  // its version intact.
  for (int index : triangles) {
    if (index < 0 || index >= static_cast<int>(vertices.size())) {
      throw IndexOutOfRange(index, static_cast<long long>(vertices.size()));
    }
  }
  _Vertices = std::move(vertices);
  _Triangles = std::move(triangles);
  // The shape description holds no vertices, only this number, so without the increment a new mesh
  // would compare equal to the old one.
  ++version_;
  Refresh();
}

VELMORA_REGISTER(BoxCollider3D);
VELMORA_REGISTER(SphereCollider3D);
VELMORA_REGISTER(CapsuleCollider3D);
VELMORA_REGISTER(MeshCollider3D);

VELMORA_ENUM_NAMES(Axis3D, X, Y, Z);
}  // namespace Velmora

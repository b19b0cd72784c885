/*
 * Reports trigger contacts that pass a chosen filter in three ways: the HitObject reference, a
 * call on a listener component if there is one, and a bound event. The enter and exit hooks share
 * Passes, so both apply the same rule, each at its own moment.
 */
#include "velmora/core/triggers/collision_detect.h"

#include "velmora/core/triggers/trigger_filters.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void CollisionDetect::Describe(TypeBuilder<CollisionDetect>& t) {
  t.Field("_CollisionType", &CollisionDetect::_CollisionType)
      .Field("_CollisionFilter", &CollisionDetect::_CollisionFilter)
      .Field("_TagName", &CollisionDetect::_TagName)
      .Field("_TargetEntity", &CollisionDetect::_TargetEntity)
      .Field("_BoundEventEnter", &CollisionDetect::_BoundEventEnter)
      .Field("_BoundEvenyExit", &CollisionDetect::_BoundEvenyExit)
      .Field("HitObject", &CollisionDetect::HitObject);
}

void CollisionDetect::OnCreate() {
  // Looked up once here, and either may be absent, which is why the hooks test them before
  // calling.
  collisionEnter = GetComponent<ICollisionEnter>();
  collisionExit = GetComponent<ICollisionExit>();
}

bool CollisionDetect::Passes(const Entity& other) const {
  switch (_CollisionFilter) {
    case CollisionFilters::All:
      return true;
    case CollisionFilters::Idamageble:
      return TriggerFilters::HasSide(other, 0);
    case CollisionFilters::Ihurtable:
      return TriggerFilters::HasSide(other, 1);
    case CollisionFilters::ByTag:
      return other.Tag() == _TagName;
    case CollisionFilters::ByEntity: {
      Handle<Entity> target = _TargetEntity.Value();
      // Compares identity, so another entity with the same tag does not match. An unset or
      // destroyed target lets nothing through.
      return target && target.TryGet() == &other;
    }
  }
  // Reached only by a value outside the named filters, which rejects the contact.
  return false;
}

void CollisionDetect::OnTriggerEnter3D(Entity& other) {
  if (_CollisionType != CollisionTypes::Trigger || !Passes(other)) return;
  // Set before the listener and the event, so both can already read the entity that entered.
  HitObject.SetValue(Handle<Entity>(other));
  if (collisionEnter) collisionEnter->CollisionEnter(other);
  _BoundEventEnter.Invoke();
}

void CollisionDetect::OnTriggerExit3D(Entity& other) {
  if (_CollisionType != CollisionTypes::Trigger || !Passes(other)) return;
  Handle<Entity> kept = HitObject.Value();
  // Clears only its own entry: if A enters, then B, and A leaves, HitObject still holds B. Once
  // cleared, event listeners no longer find the leaving entity there, while collisionExit gets it
  // as an argument.
  if (kept && kept.TryGet() == &other) HitObject.SetValue({});
  if (collisionExit) collisionExit->CollisionExit(other);
  _BoundEvenyExit.Invoke();
}

VELMORA_REGISTER(CollisionDetect);
VELMORA_ENUM_NAMES(CollisionDetect::CollisionTypes, Trigger, Solid);
VELMORA_ENUM_NAMES(CollisionDetect::CollisionFilters, All, Idamageble, Ihurtable, ByTag, ByEntity);

}  // namespace Velmora

/*
 * Compares the touching entity with the one a reference names and raises the enter or exit event
 * on a match. Both handlers resolve the reference afresh through the same helper and keep no
 * record of earlier contacts. If the reference changes while an entity is inside, its exit is
 * therefore judged against the new target.
 */
#include "velmora/core/triggers/trigger_entity.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {
// No entity equals none: an empty reference never passes.
bool Names(const EntityReference& ref, const Entity& e) {
  Handle<Entity> target = ref.Value();
  // Identity is decided by address, so another entity with the same tag or layer does not match.
  return target && target.TryGet() == &e;
}
}  // namespace

void Trigger2D::Describe(TypeBuilder<Trigger2D>& t) {
  t.Field("TargetObject", &Trigger2D::TargetObject)
      .Field("OnTrggierEnter", &Trigger2D::OnTrggierEnter)
      .Field("OnVolumeExit", &Trigger2D::OnVolumeExit);
}
void Trigger2D::OnTriggerEnter2D(Entity& other) {
  if (Names(TargetObject, other)) OnTrggierEnter.Invoke();
}
void Trigger2D::OnTriggerExit2D(Entity& other) {
  if (Names(TargetObject, other)) OnVolumeExit.Invoke();
}

void Trigger3D::Describe(TypeBuilder<Trigger3D>& t) {
  t.Field("_TargetObject", &Trigger3D::_TargetObject)
      .Field("_OnTrggierEnter", &Trigger3D::_OnTrggierEnter)
      .Field("_OnVolumeExit", &Trigger3D::_OnVolumeExit);
}
void Trigger3D::OnTriggerEnter3D(Entity& other) {
  if (Names(_TargetObject, other)) _OnTrggierEnter.Invoke();
}
void Trigger3D::OnTriggerExit3D(Entity& other) {
  if (Names(_TargetObject, other)) _OnVolumeExit.Invoke();
}

VELMORA_REGISTER(Trigger2D);
VELMORA_REGISTER(Trigger3D);

}  // namespace Velmora

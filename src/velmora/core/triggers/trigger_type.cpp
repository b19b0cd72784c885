/*
 * Filters contacts by combat side for four components, which differ in dimension and in what they
 * hand on. Each handler goes through one shared test, which turns the component's own enum into
 * the side number that TriggerFilters::HasSide expects. The plain variants then raise an event
 * without arguments, while the returning ones pass the entity along. Only the 3D returning variant
 * keeps state between contacts, in _Resault.
 */
#include "velmora/core/triggers/trigger_type.h"

#include "velmora/core/triggers/trigger_filters.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {
// A template because each component declares its own TargetType. The cast relies on all four using
// Enemy = 0 and Player = 1, the numbers HasSide tests; an enumerator with another value would
// match nothing.
template <class E>
bool Passes(E side, const Entity& e) {
  return TriggerFilters::HasSide(e, static_cast<int>(side));
}
}  // namespace

void TriggerType2D::Describe(TypeBuilder<TriggerType2D>& t) {
  t.Field("_TargetType", &TriggerType2D::_TargetType)
      .Field("OnTrggierEnter", &TriggerType2D::OnTrggierEnter)
      .Field("OnVolumeExit", &TriggerType2D::OnVolumeExit);
}
void TriggerType2D::OnTriggerEnter2D(Entity& other) {
  if (Passes(_TargetType, other)) OnTrggierEnter.Invoke();
}
void TriggerType2D::OnTriggerExit2D(Entity& other) {
  if (Passes(_TargetType, other)) OnVolumeExit.Invoke();
}

void TriggerType3D::Describe(TypeBuilder<TriggerType3D>& t) {
  t.Field("_TargetType", &TriggerType3D::_TargetType)
      .Field("_OnTrggierEnter", &TriggerType3D::_OnTrggierEnter)
      .Field("_OnVolumeExit", &TriggerType3D::_OnVolumeExit);
}
void TriggerType3D::OnTriggerEnter3D(Entity& other) {
  if (Passes(_TargetType, other)) _OnTrggierEnter.Invoke();
}
void TriggerType3D::OnTriggerExit3D(Entity& other) {
  if (Passes(_TargetType, other)) _OnVolumeExit.Invoke();
}

void TriggerTypeReturn2D::Describe(TypeBuilder<TriggerTypeReturn2D>& t) {
  t.Field("_TargetType", &TriggerTypeReturn2D::_TargetType)
      .Field("OnTrggierEnter", &TriggerTypeReturn2D::OnTrggierEnter)
      .Field("OnVolumeExit", &TriggerTypeReturn2D::OnVolumeExit);
}
void TriggerTypeReturn2D::OnTriggerEnter2D(Entity& other) {
  if (Passes(_TargetType, other)) OnTrggierEnter.Invoke(other);
}
void TriggerTypeReturn2D::OnTriggerExit2D(Entity& other) {
  if (Passes(_TargetType, other)) OnVolumeExit.Invoke(other);
}

void TriggerTypeReturn3D::Describe(TypeBuilder<TriggerTypeReturn3D>& t) {
  t.Field("_TargetType", &TriggerTypeReturn3D::_TargetType)
      .Field("_Resault", &TriggerTypeReturn3D::_Resault)
      .Field("_OnTrggierEnter", &TriggerTypeReturn3D::_OnTrggierEnter)
      .Field("_OnVolumeExit", &TriggerTypeReturn3D::_OnVolumeExit);
}
void TriggerTypeReturn3D::OnTriggerEnter3D(Entity& other) {
  if (!Passes(_TargetType, other)) return;
  // The event is invoked before _Resault is written, so a listener that needs the new entity
  // should take it from the argument.
  _OnTrggierEnter.Invoke(other);
  _Resault.SetValue(Handle<Entity>(other));
}
void TriggerTypeReturn3D::OnTriggerExit3D(Entity& other) {
  if (!Passes(_TargetType, other)) return;
  _OnVolumeExit.Invoke(other);
  Handle<Entity> kept = _Resault.Value();
  // Cleared only by the entity it holds. If A enters, then B, _Resault holds B: A leaving keeps
  // it, and B leaving empties it even while A is still inside.
  if (kept && kept.TryGet() == &other) _Resault.SetValue({});
}

VELMORA_REGISTER(TriggerType2D);
VELMORA_REGISTER(TriggerType3D);
VELMORA_REGISTER(TriggerTypeReturn2D);
VELMORA_REGISTER(TriggerTypeReturn3D);
VELMORA_ENUM_NAMES(TriggerType2D::TargetType, Enemy, Player);
VELMORA_ENUM_NAMES(TriggerType3D::TargetType, Enemy, Player);
VELMORA_ENUM_NAMES(TriggerTypeReturn2D::TargetType, Enemy, Player);
VELMORA_ENUM_NAMES(TriggerTypeReturn3D::TargetType, Enemy, Player);

}  // namespace Velmora

/*
 * Makes copies of entities and then places the latest one, with _lastSpawnObject as the only state
 * shared between the calls. _InstantiateObject has to run first, and running it again moves the
 * later calls on to the new copy.
 */
#include "velmora/core/events/spawners/instantiate.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Instantiate::Describe(TypeBuilder<Instantiate>& t) {
  t.RunTime("_lastSpawnObject", &Instantiate::_lastSpawnObject);
  t.Operation("_InstantiateObject", &Instantiate::_InstantiateObject)
      .Operation("_SetPosition", &Instantiate::_SetPosition)
      .Operation("_SetRandomXYPosition", &Instantiate::_SetRandomXYPosition)
      .Operation("_SetRotation", &Instantiate::_SetRotation)
      .Operation("_SetParent", &Instantiate::_SetParent);
}

void Instantiate::_InstantiateObject(Entity& _object) {
  _lastSpawnObject = GetWorld().Instantiate(_object);
}

void Instantiate::_SetPosition(Entity& _transform) {
  _lastSpawnObject->GetTransform().SetPosition(_transform.GetTransform().Position());
}

void Instantiate::_SetRandomXYPosition(Entity& _transform) {
  // The scatter lies in the x-z plane and y is kept. The whole-number draws run from -10 to 9, so
  // -10 and 9 around (5, 1, 5) give (-5, 1, 14).
  const int x = GetRandom().Range(-kScatter, kScatter);
  const int z = GetRandom().Range(-kScatter, kScatter);
  const Vector3 offset{static_cast<float>(x), 0, static_cast<float>(z)};
  _lastSpawnObject->GetTransform().SetPosition(_transform.GetTransform().Position() + offset);
}

void Instantiate::_SetRotation(Entity& _transform) {
  _lastSpawnObject->GetTransform().SetRotation(_transform.GetTransform().Rotation());
}

// As the world placement is kept, parenting after _SetPosition does not move the copy away from
// its spot.
void Instantiate::_SetParent(Entity& _transform) { _lastSpawnObject->SetParent(&_transform, true); }

VELMORA_REGISTER(Instantiate);

}  // namespace Velmora

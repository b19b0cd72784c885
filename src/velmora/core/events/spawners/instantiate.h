#pragma once
// A copier for a chain of listeners on one bound event: the first makes a new copy (not pooled) of
// an entity, the others place the copy made last. Until a first copy exists they are missing
// references.
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class Instantiate : public Component {
  VELMORA_OBJECT(Instantiate, Component)
  static void Describe(TypeBuilder<Instantiate>& t);

 public:
  Handle<Entity> _lastSpawnObject;

  // The random whole-number offset of _SetRandomXYPosition spans [-10, 10) on x and on z.
  static constexpr int kScatter = 10;

  void _InstantiateObject(Entity& _object);
  // Each takes an entity and uses its transform.
  void _SetPosition(Entity& _transform);
  void _SetRandomXYPosition(Entity& _transform);
  void _SetRotation(Entity& _transform);
  void _SetParent(Entity& _transform);  // keeps the copy's world placement
};

}  // namespace Velmora

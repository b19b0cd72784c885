#pragma once
// Makes a row of new copies (not pooled) of an entity, starting at this entity and stepping by
// _Offset, each a child of this entity. _Count is read again before every copy.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"

namespace Velmora {

class ObjectArray : public CommenEvents {
  VELMORA_OBJECT(ObjectArray, CommenEvents)
  static void Describe(TypeBuilder<ObjectArray>& t);

 public:
  EntityReference _Object;
  FloatReference _Count;
  Vector3Reference _Offset;

  void SpawnArrayObjects();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora

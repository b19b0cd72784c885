/*
 * Lays out copies in a straight line whenever the inherited action list runs, placing each one
 * before it becomes a child.
 */
#include "velmora/core/events/spawners/object_array.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void ObjectArray::Describe(TypeBuilder<ObjectArray>& t) {
  t.Field("_Object", &ObjectArray::_Object)
      .Field("_Count", &ObjectArray::_Count)
      .Field("_Offset", &ObjectArray::_Offset);
  t.Operation("SpawnArrayObjects", &ObjectArray::SpawnArrayObjects);
}

void ObjectArray::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &ObjectArray::SpawnArrayObjects);
}

void ObjectArray::SpawnArrayObjects() {
  for (int i = 0; _Count.Value() > static_cast<float>(i); ++i) {
    Entity& copy = GetWorld().Instantiate(*_Object.Value());
    // Index 0 falls on this entity itself: from x = 1 with a step of 2, the copies stand at 1, 3
    // and 5.
    copy.GetTransform().SetPosition(GetTransform().Position() +
                                    _Offset.Value() * static_cast<float>(i));
    // Parenting after placing keeps the world spacing, so this entity's rotation and scale do not
    // bend or stretch the row.
    copy.SetParent(&GetEntity(), true);
  }
}

VELMORA_REGISTER(ObjectArray);

}  // namespace Velmora

/*
 * Makes scattered children of this entity whenever the inherited action list runs:
 * ScatteredPoint3D picks each point and the world, not the pool, makes the copy.
 */
#include "velmora/core/events/spawners/instantiate_3d.h"

#include "velmora/core/events/spawners/scattered_point_3d.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Instantiate3D::Describe(TypeBuilder<Instantiate3D>& t) {
  t.Field("_Object", &Instantiate3D::_Object)
      .Field("_Count", &Instantiate3D::_Count)
      .Field("_Offset", &Instantiate3D::_Offset)
      .Field("_RaycastYPos", &Instantiate3D::_RaycastYPos)
      .Field("_Mask", &Instantiate3D::_Mask);
  t.Operation("Spawn", &Instantiate3D::Spawn);
}

void Instantiate3D::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &Instantiate3D::Spawn);
}

void Instantiate3D::Spawn() {
  // The index is compared as a float, so a fraction rounds up: 2.5 makes three copies, and zero or
  // less makes none.
  for (int i = 0; _Count.Value() > static_cast<float>(i); ++i) {
    const Vector3 spot = ScatteredPoint3D::Pick(*this, _RaycastYPos, _Mask, _Offset.Value());
    Entity& copy = GetWorld().Instantiate(*_Object.Value(), &GetEntity());
    // The copy is already a child here, so this line has the last word on where it stands.
    copy.GetTransform().SetPosition(spot);
  }
}

VELMORA_REGISTER(Instantiate3D);

}  // namespace Velmora

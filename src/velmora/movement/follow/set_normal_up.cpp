#include "velmora/movement/follow/set_normal_up.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(SetNormalUp);

void SetNormalUp::Describe(TypeBuilder<SetNormalUp>& t) {
  t.Operation("SetNormal", &SetNormalUp::SetNormal);
}

void SetNormalUp::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &SetNormalUp::SetNormal);
}

void SetNormalUp::SetNormal() {
  Transform& t = GetTransform();
  RaycastHit3D hit;
  const Vector3 origin = t.Position() + Vector3(0, kRise, 0);
  if (!GetWorld().GetService<Physics3DWorld>().Raycast(
          origin, Math::kDown, hit, {.length = kReach, .ignore = &GetEntity()})) {
    return;
  }
  // Forward is right x up in this left-handed frame; up x right would face backwards, turning the
  // entity round (and round again at every call).
  t.SetRotation(Math::LookRotation(Math::Cross(t.Right(), hit.normal), hit.normal));
}

}  // namespace Velmora

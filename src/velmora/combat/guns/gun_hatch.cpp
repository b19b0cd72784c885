/*
 * Blends the hatch's rotation towards the look rotation by a share of what remains, so it slows as
 * it nears the target.
 */
#include "velmora/combat/guns/gun_hatch.h"

#include <algorithm>

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

using namespace Velmora;

void GunHatch::Describe(TypeBuilder<GunHatch>& t) {
  t.Field("_MoveSpeed", &GunHatch::_MoveSpeed).Field("_HatchTransform", &GunHatch::_HatchTransform);
}

void GunHatch::Rotate(Vector3 _dir) {
  Transform& hatch = _HatchTransform->GetTransform();
  const Quaternion target = Math::LookRotation(_dir, Vector3{0, 1, 0});
  // A delta of 0.02 at speed 5 gives 0.1; the clamp makes a long frame land on the target instead
  // of passing it.
  const float factor = std::clamp(GetTime().DeltaTime() * _MoveSpeed.Value(), 0.f, 1.f);
  hatch.SetRotation(Math::Lerp(hatch.Rotation(), target, factor));
}

VELMORA_REGISTER(GunHatch);

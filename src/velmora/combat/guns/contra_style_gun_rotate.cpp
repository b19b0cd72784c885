/*
 * Every frame turns the two stick values into a target for the animator's "Dir", then writes it at
 * once or, in smooth mode, eases towards it from the value the animator holds.
 */
#include "velmora/combat/guns/contra_style_gun_rotate.h"

#include <cmath>

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void ContraStyleGunRotate::Describe(TypeBuilder<ContraStyleGunRotate>& t) {
  t.Field("_AnimationController", &ContraStyleGunRotate::_AnimationController)
      .Field("_horizantalValue", &ContraStyleGunRotate::_horizantalValue)
      .Field("_VirticleValue", &ContraStyleGunRotate::_VirticleValue)
      .Field("_SmoothMode", &ContraStyleGunRotate::_SmoothMode)
      .Field("_SmoothValue", &ContraStyleGunRotate::_SmoothValue);
}

// The sign of h is dropped, so left and right share a value: (-1, 1) and (1, 1) both give 0.25,
// while (0.7, 0.7) falls through to 0.5.
float ContraStyleGunRotate::TargetDir(float h, float v) {
  if (h == 0 && v == 1) return 0;
  if (std::abs(h) == 1 && v == 1) return 0.25f;
  if (std::abs(h) == 1 && v == -1) return 0.75f;
  if (h == 0 && v == -1) return 1;
  return 0.5f;
}

void ContraStyleGunRotate::OnFrame() {
  Animator* animator = _AnimationController.TryGet();
  if (!animator) return;
  const float target = TargetDir(_horizantalValue.Value(), _VirticleValue.Value());
  if (!_SmoothMode) {
    animator->SetFloat("Dir", target);
    return;
  }
  const float current = animator->GetFloat("Dir");
  // With a delta of 0.02 and a _SmoothValue of 5 the step is 0.1 of the gap: from 0.5 towards 1 it
  // writes 0.55.
  animator->SetFloat("Dir", Math::Lerp(current, target, GetTime().DeltaTime() * _SmoothValue));
}

VELMORA_REGISTER(ContraStyleGunRotate);

}  // namespace Velmora

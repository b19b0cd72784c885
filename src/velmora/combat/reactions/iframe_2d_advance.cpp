/*
 * Blinks the listed sprites through a Wait, whose running callback toggles them at intervals and
 * whose timeout turns them on again.
 */
#include "velmora/combat/reactions/iframe_2d_advance.h"

#include <memory>

#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void IFrame2DAdvance::Describe(TypeBuilder<IFrame2DAdvance>& t) {
  t.Field("_RendererList", &IFrame2DAdvance::_RendererList);
  t.Operation("IFrame", &IFrame2DAdvance::IFrame);
}

void IFrame2DAdvance::OnFirstFrame() { _OnAllAction.Add(this, &IFrame2DAdvance::IFrame); }

void IFrame2DAdvance::IFrame() {
  Wait blink(GetWorld(), kTime);
  // Shared so that it outlives this call; each blink has its own, so overlapping blinks count
  // their intervals separately.
  auto lastToggle = std::make_shared<float>(0.f);
  blink.OnWaitAction().Add(
      [this, blink, lastToggle] {
        const float elapsed = blink.CurrentTime();
        // Counted from the last toggle: with frames of 0.02 seconds the toggles fall near 0.06,
        // 0.12 and so on.
        if (elapsed - *lastToggle < kToggleInterval) return;
        active(!At(_RendererList, 0)->Enabled());
        *lastToggle = elapsed;
      },
      this);
  // The last toggle may have left the sprites off, so the end forces them on.
  blink.OnTimeOutAction().Add([this] { active(true); }, this);
}

void IFrame2DAdvance::active(bool _value) {
  for (const Handle<SpriteRenderer>& renderer : _RendererList) renderer->SetEnabled(_value);
}

VELMORA_REGISTER(IFrame2DAdvance);

}  // namespace Velmora

/*
 * Turns the unscaled time of each frame into a whole frame rate: 0.016 seconds gives 62.5, shown
 * as "fps 62".
 */
#include "velmora/ui/widgets/fps_counter.h"

#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void FPSCounter::Describe(TypeBuilder<FPSCounter>& t) { t.Field("Fps", &FPSCounter::Fps); }

void FPSCounter::OnFrame() {
  const float delta = GetTime().UnscaledDeltaTime();
  // 1 / 0 has no whole part to show.
  if (!(delta > 0)) return;
  Fps->text = "fps " + std::to_string(static_cast<long long>(1 / delta));
}

VELMORA_REGISTER(FPSCounter);

}  // namespace Velmora

// The class outside the namespace is a type of its own and needs its own registration.
VELMORA_REGISTER(::FPSCounter);

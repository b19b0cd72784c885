/*
 * Saves the world's time scale on enable and writes it back on disable, so a game at 0.5 resumes
 * at 0.5; a scale set during the pause is overwritten.
 */
#include "velmora/samples/pause_time.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void PauseTime::Describe(TypeBuilder<PauseTime>& t) {
  t.RunTime("_previousScale", &PauseTime::_previousScale);
}

void PauseTime::OnEnable() {
  _previousScale = GetWorld().GetTime().TimeScale();
  GetWorld().GetTime().SetTimeScale(0);
}

void PauseTime::OnDisable() { GetWorld().GetTime().SetTimeScale(_previousScale); }

VELMORA_REGISTER(PauseTime);

}  // namespace Velmora

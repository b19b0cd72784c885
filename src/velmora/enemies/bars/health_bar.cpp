/*
 * Turns a world-space bar towards the main camera on each frame. The fill is not polled: it
 * changes only when HealthUpdate is called.
 */
#include "velmora/enemies/bars/health_bar.h"

#include "velmora/host/camera/camera.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void HealthBar::Describe(TypeBuilder<HealthBar>& t) { t.Field("_bar", &HealthBar::_bar); }

void HealthBar::OnFrame() {
  Camera* camera = Camera::Main(GetWorld());
  if (!camera) throw MissingReference("Camera");
  GetTransform().LookAt(camera->GetTransform().Position(), Math::kUp);
}

// Max 200 and value 50 give an x scale of 0.25; y and z are set to 1 each time.
void HealthBar::HealthUpdate(float max, float value) {
  // InverseLerp clamps to [0, 1].
  _bar->GetTransform().SetLocalScale({Math::InverseLerp(0, max, value), 1, 1});
}

VELMORA_REGISTER(HealthBar);

}  // namespace Velmora

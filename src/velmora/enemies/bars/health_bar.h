#pragma once
// A world-space bar that always faces the host's main camera; its `_bar` child's horizontal scale
// shows the health.
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class HealthBar : public Component {
  VELMORA_OBJECT(HealthBar, Component)
  static void Describe(TypeBuilder<HealthBar>& t);

 public:
  Handle<Entity> _bar;

  // Scale x := value's place between 0 and max, clamped to [0, 1].
  void HealthUpdate(float max, float value);

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

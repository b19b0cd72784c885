#pragma once
// A directional light: it shines along its entity's forward axis on every lit mesh. The renderer
// uses the first enabled one; without any, a default light comes from above, left and behind.
#include "velmora/host/scene/component.h"

namespace Velmora {

class Light : public Component {
  VELMORA_OBJECT(Light, Component)

  Color color = Color::White();
  float intensity = 1;

  static void Describe(TypeBuilder<Light>& t) {
    t.Field("color", &Light::color).Field("intensity", &Light::intensity);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Velmora

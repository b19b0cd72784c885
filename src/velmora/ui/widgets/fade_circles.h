#pragma once
// Fades its sprite from opaque black to clear over 0.2 seconds and then switches its entity off,
// at the moments ticked on it (create, enable, frame...).
#include "velmora/core/events/commen_events.h"
#include "velmora/host/render/sprite_renderer.h"

namespace Velmora {

class FadeCircles : public CommenEvents {
  VELMORA_OBJECT(FadeCircles, CommenEvents)
  static void Describe(TypeBuilder<FadeCircles>& t);

 public:
  static constexpr float kFadeTime = 0.2f;

  Handle<SpriteRenderer> _renderer;  // looked up when first needed

  void FadeIn();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora

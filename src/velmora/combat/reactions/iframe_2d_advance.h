#pragma once
// Makes sprites blink for 2 seconds on every moment its flags select: every 0.05 seconds at most
// (and at most once a frame) the renderers take the opposite of the first one's enabled flag, and
// at the end they are all enabled. Visual only: the character stays damageable.
#include <vector>

#include "velmora/core/events/commen_events.h"
#include "velmora/host/render/sprite_renderer.h"

namespace Velmora {

class IFrame2DAdvance : public CommenEvents {
  VELMORA_OBJECT(IFrame2DAdvance, CommenEvents)
  static void Describe(TypeBuilder<IFrame2DAdvance>& t);

 public:
  std::vector<Handle<SpriteRenderer>> _RendererList;  // the first one leads the toggling

  static constexpr float kTime = 2;
  static constexpr float kToggleInterval = 0.05f;

  void IFrame();

 protected:
  // Its own first-frame hook attaches IFrame to _OnAllAction.
  void OnFirstFrame() override;

 private:
  void active(bool _value);
};

}  // namespace Velmora

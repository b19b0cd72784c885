#pragma once
// A flip-book effect: plays a sprite sequence _Count times at the emitter's position on every
// moment its event flags choose, then removes it. A rate of 0 never ends.
#include <memory>
#include <string>
#include <vector>

#include "velmora/core/events/commen_events.h"
#include "velmora/host/render/sprite.h"

namespace Velmora {

class FrameParticle2D : public CommenEvents {
  VELMORA_OBJECT(FrameParticle2D, CommenEvents)
  static void Describe(TypeBuilder<FrameParticle2D>& t);

 public:
  int _Count = 1;
  float _Fps = 12;
  float _SizeMuliply = 1;
  std::string _SortingLayer = "Default";
  Color _Color = Color::White();
  std::vector<std::shared_ptr<Sprite>> _Sprites;

  void Particel();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora

#pragma once
// Shows the frame rate, "fps " and the whole frames per second of the last frame's unscaled time,
// in a text label. The same component exists inside the namespace and outside it (named
// "::FPSCounter" in scene files). A frame that took no time leaves the label as it was.
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class FPSCounter : public Component {
  VELMORA_OBJECT(FPSCounter, Component)
  static void Describe(TypeBuilder<FPSCounter>& t);

 public:
  Handle<Text> Fps;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

class FPSCounter : public Velmora::FPSCounter {
  VELMORA_OBJECT(::FPSCounter, Velmora::FPSCounter)
};

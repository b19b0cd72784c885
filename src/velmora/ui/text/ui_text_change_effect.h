#pragma once
// Pulses a text label whenever its text changes: it grows to 1.5 times its size and back within
// 0.2 seconds. The first frame counts as a change. A change during a pulse starts another pulse
// alongside; both end at the label's own size.
#include <string>

#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class UiTextChangeEffect : public Component {
  VELMORA_OBJECT(UiTextChangeEffect, Component)
  static void Describe(TypeBuilder<UiTextChangeEffect>& t);

 public:
  static constexpr float kPulseTime = 0.2f;

  Handle<Text> _TextUI;  // looked up on its own entity
  std::string _deltaText;
  Vector3 _deltaScale{1, 1, 1};  // the label's normal local scale

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Pulse();
  bool _seen = false;  // a text has been seen: the first frame always pulses
};

}  // namespace Velmora

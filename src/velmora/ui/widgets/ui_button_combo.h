#pragma once
// An animated button with its own click sound: it pops in from nothing over 0.1 seconds whenever
// it is shown, and a click plays "Sounds/ButtonClick" and a punch of its scale, raising
// OnAfterClickAnimation when the punch is over.
//
// The button's own size is taken when it is shown, except while its pop-in is still running: then
// it keeps the size it had, so showing it again quickly, or clicking it as it pops in, never
// leaves it stuck part-grown.
#include "velmora/host/audio/audio_source.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/button.h"

namespace Velmora {

class UiButtonCombo : public Component {
  VELMORA_OBJECT(UiButtonCombo, Component)
  static void Describe(TypeBuilder<UiButtonCombo>& t);

 public:
  static constexpr const char* kClickSound = "Sounds/ButtonClick";
  static constexpr float kPopTime = 0.1f;

  Handle<Button> BT;               // the button on its own entity
  Handle<AudioSource> ClickAudio;  // made at the first click
  Vector3 OriginalSize{1, 1, 1};   // the local scale when shown
  BoundEvent<> OnAfterClickAnimation;

  // The click sound, then the click animation: what a click does.
  void Onclick();

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  void PlayClickSound();
  void AfterClickAnimation();
  bool popping_ = false;  // the pop-in runs
};

}  // namespace Velmora

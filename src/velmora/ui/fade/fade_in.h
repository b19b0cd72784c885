#pragma once
// The screen fade, on a full-screen image in front of everything else (anchor it to the canvas's
// corners so it covers any screen). The screen fades in from black when the scene starts, and
// FadeOut fades it to black before a change of scene, calling back once it is black. A scene
// singleton: the fade of the next scene takes the role once the old one is gone.
//
// While the image is fully clear it lets touches through to what lies behind it; while any black
// shows it stops them, so nothing is pressed during a fade.
#include "velmora/host/events/callback.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/host/ui/image.h"

namespace Velmora {

class FadeIn : public Component {
  VELMORA_OBJECT(FadeIn, Component)
  static void Describe(TypeBuilder<FadeIn>& t);

 public:
  static WorldInstance<FadeIn> _Instance;  // owned by the world

  static constexpr float kFadeTime = 0.5f;

  // Fades the screen to black over half a second, then calls `_timioutaction`. Fades started
  // together run side by side, each calling its own callback.
  void FadeOut(Callback<> _timioutaction);

  Handle<Image> _image;  // the image on its own entity

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Image& FindImage();
  void SetBlack(float alpha);
};

}  // namespace Velmora

#pragma once
// The ammunition display: the bullet count as text and a bar, full at ten bullets, that shows the
// reload's progress while reloading. The hero with the gun writes BulletNumber, BarTang and Reload
// every frame through the single instance.
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class UiGunBulletsCountShow : public Component {
  VELMORA_OBJECT(UiGunBulletsCountShow, Component)
  static void Describe(TypeBuilder<UiGunBulletsCountShow>& t);

 public:
  static WorldInstance<UiGunBulletsCountShow> _Instance;  // owned by the world

  int BulletNumber = 0;
  float BarTang = 0;  // 0 to 1: the reload's progress
  bool Reload = false;
  Handle<Text> _NumberText;
  Handle<Image> _Bar;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace Velmora

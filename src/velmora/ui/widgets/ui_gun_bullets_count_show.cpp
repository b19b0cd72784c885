/*
 * Copies plain fields, written from outside, into a bar and a number each frame. The first display
 * created becomes `_Instance`, through which writers reach those fields.
 */
#include "velmora/ui/widgets/ui_gun_bullets_count_show.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

WorldInstance<UiGunBulletsCountShow> UiGunBulletsCountShow::_Instance;

void UiGunBulletsCountShow::Describe(TypeBuilder<UiGunBulletsCountShow>& t) {
  t.Field("BulletNumber", &UiGunBulletsCountShow::BulletNumber)
      .Field("BarTang", &UiGunBulletsCountShow::BarTang)
      .Field("Reload", &UiGunBulletsCountShow::Reload)
      .Field("_NumberText", &UiGunBulletsCountShow::_NumberText)
      .Field("_Bar", &UiGunBulletsCountShow::_Bar);
}

void UiGunBulletsCountShow::OnCreate() {
  // A later display neither replaces the first nor removes itself; it goes on drawing its own
  // fields.
  if (!_Instance) _Instance = *this;
}

void UiGunBulletsCountShow::OnFrame() {
  // Seven bullets fill 0.7 of the bar. During a reload only the bar changes its meaning; the
  // number still shows BulletNumber.
  _Bar->fillAmount = Reload ? BarTang : static_cast<float>(BulletNumber) * 0.1f;
  _NumberText->text = std::to_string(BulletNumber);
}

VELMORA_REGISTER(UiGunBulletsCountShow);

}  // namespace Velmora

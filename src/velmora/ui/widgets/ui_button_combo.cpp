/*
 * Animates a button's scale through the Tweens service: OnEnable grows it from zero to
 * OriginalSize, and Onclick plays the sound and punches the scale. OnFirstFrame connects Onclick
 * to the Button on the same entity. Both animations work on the local scale, so `popping_` marks
 * the time when that scale is part-grown and must not be taken for the button's own size.
 */
#include "velmora/ui/widgets/ui_button_combo.h"

#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/tween/tweens.h"

namespace Velmora {

void UiButtonCombo::Describe(TypeBuilder<UiButtonCombo>& t) {
  t.RunTime("BT", &UiButtonCombo::BT)
      .RunTime("ClickAudio", &UiButtonCombo::ClickAudio)
      .RunTime("OriginalSize", &UiButtonCombo::OriginalSize)
      .Field("OnAfterClickAnimation", &UiButtonCombo::OnAfterClickAnimation);
  t.Operation("Onclick", &UiButtonCombo::Onclick);
}

void UiButtonCombo::OnEnable() {
  Transform& transform = GetTransform();
  // Has to be read before the next line sets the scale to zero. During a pop-in the scale may be
  // 0.3 of the full one, and storing that would leave the button small for good.
  if (!popping_) OriginalSize = transform.LocalScale();
  transform.SetLocalScale({0, 0, 0});
  TweenOptions options;
  options.time = kPopTime;
  options.onComplete.Add([this] { popping_ = false; }, this);
  // Raised before the tween starts, so that its completion is what clears the flag last.
  popping_ = true;
  GetWorld().GetService<Tweens>().ScaleTo(GetEntity(), OriginalSize, options);
}

void UiButtonCombo::OnFirstFrame() {
  BT = Handle<Button>(GetEntity().GetComponent<Button>());
  if (!BT) throw MissingReference("Button");
  BT->onClick.AddListener(this, &UiButtonCombo::Onclick);
}

void UiButtonCombo::Onclick() {
  PlayClickSound();
  // A punch springs back to the scale it starts from: start it from the button's own size.
  if (popping_) {
    popping_ = false;
    GetTransform().SetLocalScale(OriginalSize);
  }
  TweenOptions options;
  options.time = kPopTime;
  options.onComplete.Add(this, &UiButtonCombo::AfterClickAnimation);
  GetWorld().GetService<Tweens>().PunchScale(GetEntity(), {0.5f, 0.5f, 0.5f}, options);
}

void UiButtonCombo::PlayClickSound() {
  // The source is made once and reused. It sits on an entity of its own, so a click that switches
  // the button off does not switch the sound's entity off with it.
  if (!ClickAudio) {
    World& world = GetWorld();
    Entity& holder = world.CreateEntity(GetEntity().Name() + " Button Sound");
    AudioSource& source = holder.AddComponent<AudioSource>();
    // A clip that fails to load is logged, and the source is kept without one, so the warning does
    // not come back at each click.
    try {
      source.clip = Resources::Load<AudioClip>(kClickSound);  // none when it is not a clip
    } catch (const Fault& error) {
      world.GetLog().Warning(std::string("UiButtonCombo: ") + error.what());
    }
    ClickAudio = Handle<AudioSource>(&source);
  }
  ClickAudio->Play();
}

void UiButtonCombo::AfterClickAnimation() { OnAfterClickAnimation.Invoke(); }

VELMORA_REGISTER(UiButtonCombo);

}  // namespace Velmora

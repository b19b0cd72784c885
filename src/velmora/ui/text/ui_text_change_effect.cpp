/*
 * Polls the label each frame and starts a scale pulse when its text differs from the last one
 * seen. Each pulse runs on its own Wait, whose callback turns progress into a scale. The scale
 * stored on the first frame is the rest size that pulses grow from and return to.
 */
#include "velmora/ui/text/ui_text_change_effect.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void UiTextChangeEffect::Describe(TypeBuilder<UiTextChangeEffect>& t) {
  t.RunTime("_TextUI", &UiTextChangeEffect::_TextUI)
      .RunTime("_deltaText", &UiTextChangeEffect::_deltaText)
      .RunTime("_deltaScale", &UiTextChangeEffect::_deltaScale);
}

void UiTextChangeEffect::OnFirstFrame() {
  _TextUI = Handle<Text>(GetEntity().GetComponent<Text>());
  _deltaScale = GetTransform().LocalScale();
}

void UiTextChangeEffect::OnFrame() {
  const Text* label = _TextUI.TryGet();
  if (!label) throw MissingReference("Text");
  // Until `_seen` is set the comparison is skipped, so the first text also pulses.
  if (_seen && label->text == _deltaText) return;
  _seen = true;
  _deltaText = label->text;
  Pulse();
}

void UiTextChangeEffect::Pulse() {
  Wait wait(GetWorld(), kPulseTime);
  wait.OnWaitAction().Add(
      [this, wait] {
        const float p = wait.Tang();
        Transform& transform = GetTransform();
        if (p < 0.5f) {
          // At p = 0.25 the blend is half done, giving 1.25 times the rest size.
          transform.SetLocalScale(Math::Lerp(_deltaScale, _deltaScale * 1.5f, p / 0.5f));
        } else {
          // Blends from the current scale instead of the peak, so the fall has no jump and p = 1
          // lands on the rest size.
          transform.SetLocalScale(
              Math::Lerp(transform.LocalScale(), _deltaScale, (p - 0.5f) / 0.5f));
        }
      },
      this);
}

VELMORA_REGISTER(UiTextChangeEffect);

}  // namespace Velmora

#pragma once
// Easing curves: how a tween's progress t in [0, 1] maps to the share of the change applied.
// Every curve starts at exactly 0 and ends at exactly 1; Back and Elastic overshoot in between.
// Scene files store the number, so values never change.
namespace Velmora {

enum class EaseKind {
  Linear = 0,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

float Ease(EaseKind kind, float t);
const char* EaseKindName(EaseKind kind);

}  // namespace Velmora

/*
 * Turns a tween's progress into eased progress and gives each curve its name. Ease settles the two
 * ends itself and hands only values strictly between 0 and 1 to Curve, which picks the formula.
 * The names exist twice, in the table of EaseKindName and in the list registered for reflection,
 * and both follow the numeric order of EaseKind, so a new kind has to be added to the enum, Curve
 * and both lists.
 */
#include "velmora/host/tween/ease.h"

#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/tween/tween_options.h"

#include <cmath>
#include <numbers>

namespace Velmora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, whose low points after the first rise to 0.75, 0.9375 and
// 0.984375. They meet at 1, where the bounce touches the target. At t = 0.5 the second applies:
// 7.5625 * (0.5 - 0.5454)^2 + 0.75 is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
  if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
  return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

// t^n on the way in, mirrored on the way out, joined in the middle.
float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes both halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125,
// and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int n) {
  return t < 0.5f ? std::pow(2.f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                  : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

float Curve(EaseKind kind, float t) {
  switch (kind) {
    case EaseKind::Linear:
      return t;
    case EaseKind::InSine:
      return 1 - std::cos(t * kPi / 2);
    case EaseKind::OutSine:
      return std::sin(t * kPi / 2);
    case EaseKind::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case EaseKind::InQuad:
      return InPower(t, 2);
    case EaseKind::OutQuad:
      return OutPower(t, 2);
    case EaseKind::InOutQuad:
      return InOutPower(t, 2);
    case EaseKind::InCubic:
      return InPower(t, 3);
    case EaseKind::OutCubic:
      return OutPower(t, 3);
    case EaseKind::InOutCubic:
      return InOutPower(t, 3);
    case EaseKind::InQuart:
      return InPower(t, 4);
    case EaseKind::OutQuart:
      return OutPower(t, 4);
    case EaseKind::InOutQuart:
      return InOutPower(t, 4);
    case EaseKind::InQuint:
      return InPower(t, 5);
    case EaseKind::OutQuint:
      return OutPower(t, 5);
    case EaseKind::InOutQuint:
      return InOutPower(t, 5);
    case EaseKind::InExpo:
      // At t = 0 this would be 2^-10, about 0.001, and OutExpo misses 1 by as much, so these
      // curves depend on the exact ends set in Ease.
      return std::pow(2.f, 10 * t - 10);
    case EaseKind::OutExpo:
      return 1 - std::pow(2.f, -10 * t);
    case EaseKind::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case EaseKind::InCirc:
      // The root is real only while t is within [-1, 1], which Ease ensures.
      return 1 - std::sqrt(1 - t * t);
    case EaseKind::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case EaseKind::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case EaseKind::InBack:
      // Below zero until t reaches kBack / (kBack + 1), about 0.63, so the tween first backs away
      // from its target: t = 0.5 gives about -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case EaseKind::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case EaseKind::InOutBack: {
      constexpr float c = kBack * 1.525f;
      return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
    }
    case EaseKind::InElastic:
      // A sine with a period of 0.3 in t, under a power of two that grows to 1 at the end.
      // OutElastic is the same swing dying away around 1.
      return -std::pow(2.f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case EaseKind::OutElastic:
      return std::pow(2.f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case EaseKind::InOutElastic: {
      constexpr float c = 2 * kPi / 4.5f;
      return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
    }
    case EaseKind::InBounce:
      return 1 - OutBounce(1 - t);
    case EaseKind::OutBounce:
      return OutBounce(t);
    case EaseKind::InOutBounce:
      // Each half runs a bounce at double speed and half height; both give 0.5 in the middle.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a number that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace

// The negated comparison also catches NaN, which gives 0 instead of spreading into the tweened
// value.
float Ease(EaseKind kind, float t) {
  // Exact ends, whatever the curve's rounding: a finished tween lands on its target.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Curve(kind, t);
}

const char* EaseKindName(EaseKind kind) {
  static const char* const kNames[] = {
      "Linear",     "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
      "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
      "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
      "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
      "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
      "InOutBounce"};
  // As unsigned, a negative kind becomes a huge index, so one bounds check covers both sides and
  // yields "?".
  const auto i = static_cast<unsigned>(kind);
  return i < sizeof kNames / sizeof kNames[0] ? kNames[i] : "?";
}

VELMORA_ENUM_NAMES(LoopKind, None, Restart, PingPong);

// Linear, then In, Out and InOut of each family, in the enum's order.
static const bool kEaseNames = [] {
  // Runs while kEaseNames is initialized. Linear takes 0 and each family the next three numbers,
  // so Sine gets 1 to 3, InQuad 4 and InOutBounce 30. Reordering either list would attach names to
  // the wrong stored numbers.
  EnumNames names;
  names.entries.push_back({"Linear", 0});
  int64_t value = 1;
  for (const char* family :
       {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
    for (const char* way : {"In", "Out", "InOut"}) {
      names.entries.push_back({std::string(way) + family, value++});
    }
  }
  return EnumNameRegistry::Register(typeid(EaseKind), std::move(names));
}();
}  // namespace Velmora

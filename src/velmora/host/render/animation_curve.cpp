/*
 * A curve is a list of keys sorted by time, and evaluation finds the two keys around a time and
 * blends them. The factories fill in the keys directly, while AddKey keeps the order that the
 * binary search depends on.
 */
#include "velmora/host/render/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The segment whose right key is the first one after `time`.
  auto right = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  // Past the two end checks, a time lies strictly between the first and last key, so with sorted
  // keys there is one on either side.
  const Keyframe& k1 = *right;
  const Keyframe& k0 = *(right - 1);
  const float dt = k1.time - k0.time;
  if (!(dt > 0)) return k1.value;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  // The fraction of the way through the segment. With flat keys (0, 0) and (2, 10), time 0.5 gives
  // s = 0.25 and h01 = 0.15625, so the result is 1.5625.
  const float s = (time - k0.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they are scaled by dt to suit s, which runs from 0 to
  // 1.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(float time, float value) {
  // A new key goes after those with the same time: adding 1 to keys at 0, 1, 1, 2 returns index 3.
  auto at = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  Keyframe key;
  key.time = time;
  key.value = value;
  return static_cast<int>(keys.insert(at, key) - keys.begin());
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  AnimationCurve curve;
  // Both inner tangents take this slope, which makes the cubic a straight line. Equal times would
  // divide by zero, so they get 0.
  const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0;
  curve.keys = {{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  AnimationCurve curve;
  curve.keys = {{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
  return curve;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  AnimationCurve curve;
  curve.keys = {{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}};
  return curve;
}

VELMORA_REGISTER(Keyframe);
VELMORA_REGISTER(AnimationCurve);

}  // namespace Velmora

#pragma once
// A designer-drawn curve: keys of (time, value) with in and out slopes, evaluated as a cubic
// Hermite segment between neighbouring keys. Before the first key and after the last the curve
// holds the end value. An infinite slope on either side of a segment holds the left key's value
// over it (a step).
#include <vector>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

struct Keyframe {
  VELMORA_RECORD(Keyframe)
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  static void Describe(TypeBuilder<Keyframe>& t) {
    t.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
  }
};

struct AnimationCurve {
  VELMORA_RECORD(AnimationCurve)
  std::vector<Keyframe> keys;  // in time order

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  // Inserts a key in time order, with flat slopes; returns its index.
  int AddKey(float time, float value);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  static void Describe(TypeBuilder<AnimationCurve>& t) { t.Field("keys", &AnimationCurve::keys); }
};

}  // namespace Velmora

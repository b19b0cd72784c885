#include "velmora/host/animation/cycle_phase.h"

#include <cmath>

namespace Velmora {

CyclePhase::CyclePhase(const Animator& anim, int layer)
    : CyclePhase(anim.NormalizedTimeBefore(layer), anim.NormalizedTime(layer)) {}

CyclePhase::CyclePhase(float before, float now) {
  loops_ = std::trunc(now);
  loopsBefore_ = std::trunc(before);
  phase_ = now - static_cast<float>(loops_);
  phaseBefore_ = before - static_cast<float>(loopsBefore_);
}

// When the loop ended in between, the frame before saw only the earlier part of it: the rest, up
// to the end, went by unseen unless the frame before already stood past the threshold.
bool CyclePhase::Above(float threshold) const {
  return phase_ > threshold || (LoopEnded() && phaseBefore_ <= threshold);
}

bool CyclePhase::AtLeast(float threshold) const {
  return phase_ >= threshold || (LoopEnded() && phaseBefore_ < threshold);
}

bool CyclePhase::Below(float threshold) const { return phase_ < threshold || LoopEnded(); }

}  // namespace Velmora

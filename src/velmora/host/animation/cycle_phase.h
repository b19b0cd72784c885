#pragma once
// The phase of an animation loop as rules read it once a frame ("when the phase is above 0.9, go
// to Idle"). A clip only a few frames long can jump from 0.67 of one loop to 0.0 of the next, so a
// rule that only looked at the phase would never see its end; here a threshold also counts as
// reached when the loop it lies in ended between the last update and the one before it.
#include "velmora/host/animation/animator.h"

namespace Velmora {

class CyclePhase {
 public:
  explicit CyclePhase(const Animator& anim, int layer = 0);
  // From the normalised times of the update before and of the last one.
  CyclePhase(float before, float now);

  // The fraction of the current loop: the normalised time minus its whole part.
  float Phase() const { return phase_; }
  // The phase is above (or at least) `threshold`, or the part of a loop beyond it went by between
  // the last two updates without being seen.
  bool Above(float threshold) const;
  bool AtLeast(float threshold) const;
  // The phase is below `threshold`, or a new loop began since the update before.
  bool Below(float threshold) const;
  // A loop ended between the last two updates.
  bool LoopEnded() const { return loops_ > loopsBefore_; }

 private:
  float phase_ = 0, phaseBefore_ = 0;
  double loops_ = 0, loopsBefore_ = 0;
};

}  // namespace Velmora

#pragma once
// The timers' static utility, outside Velmora like the other scene helpers. Nothing in the system
// calls it; game code may.
#include <string>

#include "velmora/host/animation/animator.h"

class GlobalAction {
 public:
  // Among the clips `controller` plays on its first layer (the current state's and, during a
  // cross-fade, the fading state's), in the controller's order, the first whose name is `_name`;
  // none when no such clip plays.
  static const Velmora::AnimatorState* GetAnimationClipFromController(
      const std::string& _name, const Velmora::Animator& controller);
};

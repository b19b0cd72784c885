#include "velmora/core/timing/global_action.h"

#include <utility>

const Velmora::AnimatorState* GlobalAction::GetAnimationClipFromController(
    const std::string& _name, const Velmora::Animator& controller) {
  const Velmora::AnimatorState* first = controller.CurrentStateData(0);
  const Velmora::AnimatorState* second = controller.PreviousStateData(0);
  // Both lie in the layer's list of states: the lower address comes first in the controller.
  if (first && second && second < first) std::swap(first, second);
  for (const Velmora::AnimatorState* state : {first, second}) {
    if (state && state->_Clip == _name) return state;
  }
  return nullptr;
}

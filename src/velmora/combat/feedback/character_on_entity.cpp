/*
 * Finds the character whose signals a feedback component listens to; the Fault leaves the caller's
 * creation hook before any listener is added.
 */
#include "velmora/combat/feedback/character_on_entity.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

BaseCharacter& FeedbackCharacter(const Component& feedback) {
  BaseCharacter* character = feedback.GetEntity().GetComponent<BaseCharacter>();
  if (!character) {
    throw Fault(feedback.DebugName() + " needs a BaseCharacter on its entity; it will not act");
  }
  return *character;
}

}  // namespace Velmora

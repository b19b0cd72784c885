#pragma once
// The character a hit-feedback component listens to: the BaseCharacter on its own entity, or a
// Fault naming the component when there is none.
#include "velmora/combat/character/base_character.h"

namespace Velmora {

BaseCharacter& FeedbackCharacter(const Component& feedback);

}  // namespace Velmora

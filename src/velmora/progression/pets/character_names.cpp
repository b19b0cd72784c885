/*
 * Gives the CharacterNames values their text names, in the enum's order.
 */
#include "velmora/progression/pets/character_names.h"

#include "velmora/host/reflection/enum_names.h"

namespace Velmora {

VELMORA_ENUM_NAMES(CharacterNames, Unknown, Player, Lisa, Elder);

}  // namespace Velmora

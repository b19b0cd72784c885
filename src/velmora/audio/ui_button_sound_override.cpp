/*
 * Registers the marker type; the sound manager tests only for its presence.
 */
#include "velmora/audio/ui_button_sound_override.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(UiButtonSoundOverride);

}  // namespace Velmora

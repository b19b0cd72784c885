#pragma once
// A marker: a button whose entity carries it gets no click sound from the sound manager.
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiButtonSoundOverride : public Component {
  VELMORA_OBJECT(UiButtonSoundOverride, Component)
};

}  // namespace Velmora

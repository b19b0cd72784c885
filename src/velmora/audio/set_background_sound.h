#pragma once
// Lets a bound event change the music through the sound manager.
#include <memory>

#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class SetBackgroundSound : public Component {
  VELMORA_OBJECT(SetBackgroundSound, Component)
  static void Describe(TypeBuilder<SetBackgroundSound>& t);

 public:
  void SetSound(std::shared_ptr<AudioClip> _clip);
};

}  // namespace Velmora

#pragma once
// Plays a clip on the audio source of its own entity when another component asks, cutting off
// what the source was playing.
#include <memory>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class AudioClip;
class AudioSource;

class PlaySound : public Component {
  VELMORA_OBJECT(PlaySound, Component)
  static void Describe(TypeBuilder<PlaySound>& t);

 public:
  void _Play(std::shared_ptr<AudioClip> _clip);

 private:
  Handle<AudioSource> _AudioSource;  // looked up on first use
};

}  // namespace Velmora

/*
 * Keeps a handle to the entity's audio source: the first _Play finds it, and later calls go
 * straight to swapping the clip and starting it.
 */
#include "velmora/audio/play_sound.h"

#include "velmora/host/audio/audio_source.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void PlaySound::Describe(TypeBuilder<PlaySound>& t) {
  t.RunTime("_AudioSource", &PlaySound::_AudioSource);
  t.Operation("_Play", &PlaySound::_Play);
}

void PlaySound::_Play(std::shared_ptr<AudioClip> _clip) {
  if (!_AudioSource) {
    AudioSource* source = GetEntity().GetComponent<AudioSource>();
    // Throwing before the handle is stored lets a later call search again and find a source added
    // since.
    if (!source)
      throw MissingReference("PlaySound on " + GetEntity().DebugName() + " has no AudioSource");
    source->playOnAwake = false;
    _AudioSource = Handle<AudioSource>(*source);
  }
  _AudioSource->clip = std::move(_clip);
  _AudioSource->Play();
}

VELMORA_REGISTER(PlaySound);

}  // namespace Velmora

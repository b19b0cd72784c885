/*
 * Passes play and stop requests to the world's Audio service and ties them to the enable and
 * disable hooks.
 */
#include "velmora/host/audio/audio_source.h"

#include "velmora/host/audio/audio.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void AudioSource::Play() { GetWorld().GetService<Audio>().Start(*this); }

void AudioSource::Stop() {
  if (Audio* audio = GetWorld().FindService<Audio>()) audio->Stop(*this);
  // Reset here as well, so the source reads as stopped even in a world without an Audio service.
  playing_ = false;
  time_ = 0;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

VELMORA_REGISTER(AudioSource);

}  // namespace Velmora

/*
 * Plays one randomly drawn clip on an audio source of its own, so sounds started close together
 * overlap. Play takes the random source from the running world and leaves the lifetime of the
 * sound's entity to a Wait.
 */
#include "velmora/audio/audio_variable.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/audio/audio_source.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void AudioVariable::Describe(TypeBuilder<AudioVariable>& t) {
  t.Field("List", &AudioVariable::List)
      .Field("MinVolume", &AudioVariable::MinVolume)
      .Field("MaxVolume", &AudioVariable::MaxVolume)
      .Field("MinPitch", &AudioVariable::MinPitch)
      .Field("MaxPitch", &AudioVariable::MaxPitch);
  t.Operation("Play", &AudioVariable::Play);
}

void AudioVariable::Play() {
  World* world = World::Current();
  if (!world) throw Fault("AudioVariable.Play needs a running world");
  Random& random = world->GetRandom();
  std::shared_ptr<AudioClip> clip = At(List, random.Range(0, static_cast<int>(List.size())));
  // An empty entry stops here, before the holder is made, so the failed call leaves no entity
  // behind.
  if (!clip) throw MissingReference("AudioClip");
  // A 3-second clip keeps its holder for 3 + 2 = 5 seconds.
  Wait holder(*world, clip->Length() + kHolderSlack);
  Entity& entity = holder.Object();
  entity.SetName("AudioEvent");
  AudioSource& source = entity.AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.clip = std::move(clip);
  source.volume = random.Range(MinVolume, MaxVolume);
  source.pitch = random.Range(MinPitch, MaxPitch);
  source.Play();
}

VELMORA_REGISTER(AudioVariable);

}  // namespace Velmora

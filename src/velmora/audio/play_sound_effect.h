#pragma once
// Plays a clip at the moments its event flags select. Optimised mode reuses one audio source on
// the own entity, so a new play restarts it; holder mode gives each play a sound holder of its
// own, so plays overlap, and may loop the clip. A loop plays on while its component is switched
// off, until its scene goes; destroying the component stops the sound now playing and plays no
// more (a loop nothing could ever stop again would outlive what made it).
#include <memory>

#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class AudioClip;
class AudioSource;

class PlaySoundEffect : public CommenEvents {
  VELMORA_OBJECT(PlaySoundEffect, CommenEvents)
  static void Describe(TypeBuilder<PlaySoundEffect>& t);

 public:
  static constexpr const char* kHolderName = "PlaySoundEffect";

  std::shared_ptr<AudioClip> _Clip;
  FloatReference _Valume;
  bool _OptimizedMode = false;
  bool _Loop = false;  // holder mode only
  Handle<AudioSource> _audioSource;

  void Play();

 protected:
  void AfterCreated() override;
  void OnDestroy() override;

 private:
  Handle<Entity> _loopHolder;  // the holder of the looping sound now playing

  void PlayInHolder();
  void StopLoop();
};

// Plays one clip of its list, picked at random, through the sound manager at the moments its
// event flags select.
class PlaySoundEffectFromSoundManager : public CommenEvents {
  VELMORA_OBJECT(PlaySoundEffectFromSoundManager, CommenEvents)
  static void Describe(TypeBuilder<PlaySoundEffectFromSoundManager>& t);

 public:
  std::vector<std::shared_ptr<AudioClip>> _Clip;

  void Play();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora

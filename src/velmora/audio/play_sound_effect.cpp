#include "velmora/audio/play_sound_effect.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/audio/audio_source.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void PlaySoundEffect::Describe(TypeBuilder<PlaySoundEffect>& t) {
  t.Field("_Clip", &PlaySoundEffect::_Clip)
      .Field("_Valume", &PlaySoundEffect::_Valume)
      .Field("_OptimizedMode", &PlaySoundEffect::_OptimizedMode)
      .Field("_Loop", &PlaySoundEffect::_Loop)
      .RunTime("_audioSource", &PlaySoundEffect::_audioSource);
  t.Operation("Play", &PlaySoundEffect::Play);
}

void PlaySoundEffect::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &PlaySoundEffect::Play);
}

void PlaySoundEffect::Play() {
  if (!_OptimizedMode) {
    PlayInHolder();
    return;
  }
  // The source is added on the first play and kept, so a new play replaces the clip of the last.
  // _Loop is not read on this path.
  if (!_audioSource) _audioSource = Handle<AudioSource>(GetEntity().AddComponent<AudioSource>());
  AudioSource& source = *_audioSource;
  source.playOnAwake = false;
  source.clip = _Clip;
  source.volume = _Valume.Value();
  source.Play();
}

void PlaySoundEffect::PlayInHolder() {
  // A missing clip makes no sound, and leaves nothing behind.
  if (!_Clip) return;
  // Holders come back from the world's free list with their AudioSource (not playing on waking),
  // switched off when the clip ended; one still playing is not on the list.
  static const char kEffectHolder = 0;
  Wait holder = Wait::Reusing(GetWorld(), _Clip->Length(), &kEffectHolder);
  Entity& entity = holder.Object();
  entity.SetName(kHolderName);
  AudioSource* found = entity.GetComponent<AudioSource>();
  AudioSource& source = found ? *found : entity.AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.clip = _Clip;
  source.volume = _Valume.Value();
  source.Play();
  if (!_Loop) return;
  _loopHolder = Handle<Entity>(entity);
  // Owned by this component: once it is destroyed the time-out plays nothing. Switched off, it
  // plays on: the loop belongs to the scene.
  holder.OnTimeOutAction().Add(
      [this] {
        _loopHolder = Handle<Entity>();
        PlayInHolder();
      },
      this);
}

void PlaySoundEffect::StopLoop() {
  // A loop is cut off at once, not left to finish its round.
  if (Entity* holder = _loopHolder.TryGet()) GetWorld().Destroy(*holder);
  _loopHolder = Handle<Entity>();
}

// After OnDisable the handle is already empty, and this does nothing.
void PlaySoundEffect::OnDestroy() { StopLoop(); }

void PlaySoundEffectFromSoundManager::Describe(TypeBuilder<PlaySoundEffectFromSoundManager>& t) {
  t.Needs("SoundManager", "to play its clips");
  t.Field("_Clip", &PlaySoundEffectFromSoundManager::_Clip);
  t.Operation("Play", &PlaySoundEffectFromSoundManager::Play);
}

void PlaySoundEffectFromSoundManager::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &PlaySoundEffectFromSoundManager::Play);
}

void PlaySoundEffectFromSoundManager::Play() {
  if (_Clip.empty()) {
    throw MissingReference("PlaySoundEffectFromSoundManager on " + GetEntity().DebugName() +
                           " has no clips");
  }
  // An empty list has thrown before any number is drawn; three clips give a pick of 0, 1 or 2.
  const int pick = GetRandom().Range(0, static_cast<int>(_Clip.size()));
  SoundManager::_Instance->PlaySound(_Clip[pick], GetEntity());
}

VELMORA_REGISTER(PlaySoundEffect);
VELMORA_REGISTER(PlaySoundEffectFromSoundManager);

}  // namespace Velmora

#include "velmora/audio/sound_manager.h"

#include "velmora/audio/ui_button_sound_override.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/button.h"

namespace Velmora {

WorldInstance<SoundManager> SoundManager::_Instance;

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
  t.KeptAcrossScenes();
  t.Field("CharacterDamageSounds", &SoundManager::CharacterDamageSounds)
      .Field("CharacterDieSounds", &SoundManager::CharacterDieSounds)
      .Field("UiSound", &SoundManager::UiSound)
      .Field("DialogUiSound", &SoundManager::DialogUiSound)
      .Field("DialogKeySound", &SoundManager::DialogKeySound)
      .Field("QuestSound", &SoundManager::QuestSound)
      .Field("ButtonSound", &SoundManager::ButtonSound)
      .Field("BackgroundSound", &SoundManager::BackgroundSound)
      .Field("_BackgroundSource", &SoundManager::_BackgroundSource)
      .Field("BossSound", &SoundManager::BossSound)
      .Field("_BossAudioSource", &SoundManager::_BossAudioSource)
      .RunTime("_deltaBoss", &SoundManager::_deltaBoss)
      .Field("_HitSound", &SoundManager::_HitSound)
      .Field("_TeliportSource", &SoundManager::_TeliportSource);
  t.Operation("Ui", &SoundManager::Ui)
      .Operation("DialogUi", &SoundManager::DialogUi)
      .Operation("DialogKey", &SoundManager::DialogKey)
      .Operation("Quest", &SoundManager::Quest)
      .Operation("CharacterHit", &SoundManager::CharacterHit)
      .Operation("Teliport", &SoundManager::Teliport)
      .Operation("SetBackgroundSound", &SoundManager::SetBackgroundSound)
      .Operation("ButtonAddSound", &SoundManager::ButtonAddSound);
}

void SoundManager::OnCreate() {
  // When the claim fails, this manager never subscribes to scene loads, so buttons get their
  // listener from the claiming manager alone.
  if (!ClaimKeepAliveInstance(_Instance, *this)) return;
  GetWorld().SceneLoaded.Add(this, &SoundManager::SceneWasLoaded);
}

void SoundManager::SceneWasLoaded(const std::string&) { ButtonAddSound(); }

Entity* SoundManager::PlayInHolder(World& world, std::shared_ptr<AudioClip> clip) {
  // A missing clip makes no sound, and leaves nothing behind.
  if (!clip) return nullptr;
  // Holders come back from the world's free list with their AudioSource, switched off when the
  // clip ended; one still playing is not on the list.
  static const char kSoundHolder = 0;
  // The holder lasts as long as the clip, so the length is read here, before the clip is moved
  // into the source. The key is the static's address, the same on every call, which lets one sound
  // reuse a holder left by another.
  Wait holder = Wait::Reusing(world, clip->Length(), &kSoundHolder);
  Entity& entity = holder.Object();
  AudioSource* source = entity.GetComponent<AudioSource>();
  // A new holder has no source yet. A reused one brings its own, and adding without this check
  // would give it one more at each reuse.
  if (!source) source = &entity.AddComponent<AudioSource>();
  source->clip = std::move(clip);
  source->Play();
  // Let go of the clip at the end, so the holder switched on again does not start it on waking.
  holder.OnTimeOutAction().Add([source = Handle<AudioSource>(*source)] {
    // A handle is captured instead of a pointer, so a source destroyed in the meantime is skipped.
    if (AudioSource* s = source.TryGet()) s->clip = nullptr;
  });
  return &entity;
}

// The position is copied once and the holder is not attached to the entity, so the sound stays
// where it began and does not depend on a character whose death switches its entity off.
void SoundManager::PlayAt(std::shared_ptr<AudioClip> clip, const Entity& at) {
  const Vector3 position = at.GetTransform().Position();
  if (Entity* holder = PlayInHolder(GetWorld(), std::move(clip))) {
    holder->GetTransform().SetPosition(position);
  }
}

void SoundManager::PlayDefaultOrOverride(const std::vector<std::shared_ptr<AudioClip>>& defaults,
                                         std::shared_ptr<AudioClip> overclip, const Entity& at) {
  if (defaults.empty()) return;
  std::shared_ptr<AudioClip> clip = overclip;
  // An entry is drawn only when no override is given, and the check above has made sure there is
  // at least one to draw.
  if (!clip) clip = At(defaults, GetRandom().Range(0, static_cast<int>(defaults.size())));
  PlayAt(std::move(clip), at);
}

void SoundManager::CharacterDamage(Entity& _object, std::shared_ptr<AudioClip> _overclip) {
  PlayDefaultOrOverride(CharacterDamageSounds, std::move(_overclip), _object);
}

void SoundManager::CharacterDie(Entity& _object, std::shared_ptr<AudioClip> _overclip) {
  PlayDefaultOrOverride(CharacterDieSounds, std::move(_overclip), _object);
}

// The field is copied into the parameter, so the move inside PlayInHolder leaves it set for the
// next call. The same holds for the four methods below.
void SoundManager::Ui() { PlayInHolder(GetWorld(), UiSound); }
void SoundManager::DialogUi() { PlayInHolder(GetWorld(), DialogUiSound); }
void SoundManager::DialogKey() { PlayInHolder(GetWorld(), DialogKeySound); }
void SoundManager::Quest() { PlayInHolder(GetWorld(), QuestSound); }
void SoundManager::CharacterHit() { PlayInHolder(GetWorld(), _HitSound); }

void SoundManager::PlaySound(std::shared_ptr<AudioClip> _clip, Entity& _object) {
  PlayAt(std::move(_clip), _object);
}

void SoundManager::Teliport() { _TeliportSource->Play(); }

void SoundManager::SetBackgroundSound(std::shared_ptr<AudioClip> _clip) {
  if (_clip == BackgroundSound) return;
  Wait fadeOut(GetWorld(), kMusicFadeTime);
  // The wait is captured by copy because the local variable is gone by the time the action runs.
  fadeOut.OnWaitAction().Add(
      [this, fadeOut] {
        AudioSource& music = *_BackgroundSource;
        // Each step starts from the current volume, not from a stored one, so the steps compound:
        // with Tang() at 0.25 a volume of 1 becomes 0.75, and at 0.5 on the next step it becomes
        // 0.375, not 0.5.
        music.volume = Math::Lerp(music.volume, 0.f, fadeOut.Tang());
      },
      this);
  // The swap happens when the fade-out ends, and the fade-in's wait is created only there, so the
  // two run in turn, 4 s in all.
  fadeOut.OnTimeOutAction().Add(
      [this, _clip] {
        // Recorded only now, so during the fade-out the check at the top still compares new
        // requests with the old music.
        BackgroundSound = _clip;
        AudioSource& music = *_BackgroundSource;
        music.clip = _clip;
        music.Play();
        Wait fadeIn(GetWorld(), kMusicFadeTime);
        fadeIn.OnWaitAction().Add(
            [this, fadeIn] {
              AudioSource& source = *_BackgroundSource;
              // Rises from whatever volume the fade-out left; nothing resets it at the swap.
              source.volume = Math::Lerp(source.volume, 1.f, fadeIn.Tang());
            },
            this);
      },
      this);
}

void SoundManager::ButtonAddSound() {
  for (Button* button : GetWorld().FindAll<Button>(true)) {
    if (button->GetEntity().GetComponent<UiButtonSoundOverride>()) continue;
    // Taken off first, so a button that lives through several loads still clicks once.
    button->onClick.RemoveListener(this, &SoundManager::PlayButtonClick);
    button->onClick.AddListener(this, &SoundManager::PlayButtonClick);
  }
}

// A named method, not a lambda, so that ButtonAddSound can name the same listener when it takes it
// off.
void SoundManager::PlayButtonClick() { PlayInHolder(GetWorld(), ButtonSound); }

void SoundManager::BossBattleSoundUpdate() {
  // The boss marker publishes an enemy; whatever it publishes counts while it exists.
  Handle<Component> boss;
  if (GameManager::_Instance) boss = GameManager::_Instance->_Boss;
  if (boss == _deltaBoss) return;
  const bool bossPresent = static_cast<bool>(boss);
  if (bossPresent) {
    AudioSource& bossSource = *_BossAudioSource;
    bossSource.Stop();
    bossSource.clip = BossSound;
    bossSource.Play();
  }
  const float musicGoal = bossPresent ? 0.f : 1.f;
  Wait fade(GetWorld(), kBossFadeTime);
  fade.OnWaitAction().Add(
      [this, fade, musicGoal] {
        const float p = fade.Tang();
        AudioSource& music = *_BackgroundSource;
        AudioSource& bossSource = *_BossAudioSource;
        music.volume = Math::Lerp(music.volume, musicGoal, p);
        bossSource.volume = Math::Lerp(bossSource.volume, 1.f - musicGoal, p);
      },
      this);
  _deltaBoss = boss;
}

VELMORA_REGISTER(SoundManager);

}  // namespace Velmora

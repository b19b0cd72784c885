#pragma once
// The game's one sound service: music with fades, the fixed interface, dialogue, quest, hit and
// teleport sounds, characters' damage and death sounds at their position, any clip handed to it,
// and a click on every button of each loaded scene. A keep-alive manager.
//
// Most sounds play in a sound holder: a Wait as long as the clip whose entity carries its own
// audio source, so overlapping sounds never cut each other off and each holder goes when its clip
// has played. A holder belongs to the scene active when it started: a scene change cuts it.
#include <memory>
#include <vector>

#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/audio/audio_source.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class SoundManager : public Component {
  VELMORA_OBJECT(SoundManager, Component)
  static void Describe(TypeBuilder<SoundManager>& t);

 public:
  static WorldInstance<SoundManager> _Instance;  // owned by the world

  std::vector<std::shared_ptr<AudioClip>> CharacterDamageSounds;  // one picked per hit
  std::vector<std::shared_ptr<AudioClip>> CharacterDieSounds;
  std::shared_ptr<AudioClip> UiSound;
  std::shared_ptr<AudioClip> DialogUiSound;
  std::shared_ptr<AudioClip> DialogKeySound;
  std::shared_ptr<AudioClip> QuestSound;
  std::shared_ptr<AudioClip> ButtonSound;
  std::shared_ptr<AudioClip> BackgroundSound;  // the music now playing
  Handle<AudioSource> _BackgroundSource;
  std::shared_ptr<AudioClip> BossSound;
  Handle<AudioSource> _BossAudioSource;
  Handle<Component> _deltaBoss;  // the boss the boss-music check saw last
  std::shared_ptr<AudioClip> _HitSound;
  Handle<AudioSource> _TeliportSource;  // its clip is set in scene data

  static constexpr float kMusicFadeTime = 2;
  static constexpr float kBossFadeTime = 1;

  // Nothing while the default list is empty, not even a given clip. Otherwise `_overclip` when
  // given, else a random entry, played at the entity's position.
  void CharacterDamage(Entity& _object, std::shared_ptr<AudioClip> _overclip);
  void CharacterDie(Entity& _object, std::shared_ptr<AudioClip> _overclip);
  void Ui();
  void DialogUi();
  void DialogKey();
  void Quest();
  void CharacterHit();
  void PlaySound(std::shared_ptr<AudioClip> _clip, Entity& _object);
  // Restarts the teleport source.
  void Teliport();
  // Fades the music out over 2 s, switches clips, and fades back in over 2 s. Nothing when the
  // clip is already the music. Changes asked for during a fade overlap it.
  void SetBackgroundSound(std::shared_ptr<AudioClip> _clip);
  // Gives every button of the loaded scenes (inactive ones too) that has no UiButtonSoundOverride
  // one click listener playing ButtonSound. Runs at every scene load; a button that already has
  // the listener keeps just that one.
  void ButtonAddSound();

 protected:
  void OnCreate() override;

 private:
  // A sound holder for the clip (no holder without a clip); the entity can be placed before the
  // clip's first frame.
  static Entity* PlayInHolder(World& world, std::shared_ptr<AudioClip> clip);
  void PlayDefaultOrOverride(const std::vector<std::shared_ptr<AudioClip>>& defaults,
                             std::shared_ptr<AudioClip> overclip, const Entity& at);
  void PlayAt(std::shared_ptr<AudioClip> clip, const Entity& at);
  void PlayButtonClick();
  void SceneWasLoaded(const std::string& scene);
  // Moves the music and the boss channel towards the state the game manager's boss asks for.
  // Nothing runs it yet.
  void BossBattleSoundUpdate();
};

}  // namespace Velmora

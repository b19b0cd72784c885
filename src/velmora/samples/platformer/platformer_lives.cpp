#include "velmora/samples/platformer/platformer_lives.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/heroes/platformer/platformer_player_2d.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/core/time.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(PlatformerLives);

void PlatformerLives::Describe(TypeBuilder<PlatformerLives>& t) {
  t.Field("_Hero", &PlatformerLives::_Hero)
      .Field("_Lives", &PlatformerLives::_Lives)
      .Field("_StartLives", &PlatformerLives::_StartLives)
      .Field("_Coins", &PlatformerLives::_Coins)
      .Field("_FallY", &PlatformerLives::_FallY)
      .Field("_RespawnDelay", &PlatformerLives::_RespawnDelay)
      .Field("_OnOutOfLives", &PlatformerLives::_OnOutOfLives)
      .Field("_CheckpointSound", &PlatformerLives::_CheckpointSound)
      .Field("_CoinSound", &PlatformerLives::_CoinSound)
      .Field("_DownSound", &PlatformerLives::_DownSound)
      .RunTime("_checkpoint", &PlatformerLives::_checkpoint)
      .RunTime("_lastCheckpoint", &PlatformerLives::_lastCheckpoint)
      .RunTime("_down", &PlatformerLives::_down)
      .RunTime("_tang", &PlatformerLives::_tang)
      .RunTime("_attached", &PlatformerLives::_attached);
  t.Operation("SetCheckpoint", &PlatformerLives::SetCheckpoint);
  t.Operation("Coin", &PlatformerLives::Coin);
}

void PlatformerLives::OnCreate() {
  _Lives.SetValue(_StartLives);
  _Coins.SetValue(0);
}

void PlatformerLives::OnFirstFrame() {
  Entity& hero = *_Hero;
  _checkpoint = hero.GetTransform().Position();
  if (_attached) return;  // callbacks stay attached for the component's life
  auto* character = hero.GetComponent<PlatformerPlayer2D>();
  if (!character) throw MissingReference("PlatformerPlayer2D on " + hero.Path());
  character->OnDieAction.Add(this, &PlatformerLives::Down);
  _attached = true;
}

void PlatformerLives::OnFrame() {
  Entity* hero = _Hero.TryGet();
  if (!hero) return;
  if (!_down) {
    if (hero->ActiveInHierarchy() && hero->GetTransform().Position().y < _FallY) Down();
    return;
  }
  if (_Lives.Value() <= 0) return;
  _tang += GetTime().DeltaTime();
  if (_tang >= _RespawnDelay) Respawn();
}

void PlatformerLives::Down() {
  if (_down) return;
  _down = true;
  _tang = 0;
  _Lives.SetValue(_Lives.Value() > 0 ? _Lives.Value() - 1 : 0);
  Play(_DownSound);
  GetLog().Info("Down: lives " + std::to_string(_Lives.Value()));
  _Hero->SetActive(false);
  if (_Lives.Value() == 0) _OnOutOfLives.Invoke();
}

void PlatformerLives::Respawn() {
  Entity& hero = *_Hero;
  hero.GetTransform().SetPosition(_checkpoint);
  if (auto* body = hero.GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
  if (auto* character = hero.GetComponent<PlatformerPlayer2D>()) {
    character->_States = PlatformerPlayer2D::State::Idle;
  }
  _down = false;
  hero.SetActive(true);  // whole again: the character's health is reset when it is switched on
}

void PlatformerLives::SetCheckpoint(Entity& at) {
  if (_lastCheckpoint.TryGet() == &at) return;
  _lastCheckpoint = Handle<Entity>(at);
  _checkpoint = at.GetTransform().Position();
  Play(_CheckpointSound);
  GetLog().Info("Checkpoint " + at.Name());
}

void PlatformerLives::Coin(Entity& coin) {
  if (!coin.ActiveInHierarchy()) return;
  coin.SetActive(false);
  _Coins.SetValue(_Coins.Value() + 1);
  Play(_CoinSound);
}

void PlatformerLives::Play(const std::shared_ptr<AudioClip>& clip) {
  SoundManager* sound = SoundManager::_Instance.TryGet();
  if (sound && clip) sound->PlaySound(clip, GetEntity());
}

}  // namespace Velmora

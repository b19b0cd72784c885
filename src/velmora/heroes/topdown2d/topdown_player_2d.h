#pragma once
// The top-down 2D shooter's hero: walks in eight directions with the input hub's main stick,
// shoots pooled bullets with its first button once per loop of the shoot animation, carries a
// magazine of 10 that refills over 2 seconds once it is empty (shown by the ammunition widget),
// and opens the level-failed window when it dies.
#include <memory>
#include <vector>

#include "velmora/combat/character/player.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/presentation2d/sprites/sprite_animation.h"

namespace Velmora {

class TopdownPlayer2D : public Player {
  VELMORA_OBJECT(TopdownPlayer2D, Player)
  static void Describe(TypeBuilder<TopdownPlayer2D>& t);

 public:
  enum class StateEnum { None = 0, Idle = 1, Run = 2, Shoot = 3 };
  static constexpr int kMagazine = 10;
  static constexpr float kReloadTime = 2;

  Handle<Rigidbody2D> _rb;
  Handle<SpriteRenderer> _renderr;
  float _Speed = 5;
  SpriteAnimation _anim;
  std::vector<std::shared_ptr<Sprite>> _Idle;
  std::vector<std::shared_ptr<Sprite>> _Run;
  std::vector<std::shared_ptr<Sprite>> _Shoot;
  Handle<Entity> _Bullet;
  Handle<Entity> _ShootPoint;
  StateEnum _State = StateEnum::Idle;
  StateEnum _deltaState = StateEnum::None;
  int BulletsCount = kMagazine;
  bool _reloading = false;
  float _barTang = 0;
  std::shared_ptr<AudioClip> _reloadingSound;

  void Shoot();

 protected:
  void AfterEnabled() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void Face(float h);
  void ReloadCheck();
};

}  // namespace Velmora

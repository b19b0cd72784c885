#pragma once
// Sample glue: the platformer's lives, checkpoints and coins. The hero is down when its character
// dies or it falls below _FallY (a pit): a life is lost and, while some are left, it comes back
// _RespawnDelay seconds later at the last checkpoint reached, whole; with none left _OnOutOfLives
// is raised. SetCheckpoint, bound to a checkpoint's trigger, moves the comeback point there;
// Coin, bound to a coin's, takes the coin and counts it. Lives and coins are shared values, set
// to their start with the scene. Nothing is allocated while the level plays.
#include <memory>

#include "velmora/core/values/int_reference.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class PlatformerLives : public Component {
  VELMORA_OBJECT(PlatformerLives, Component)
  static void Describe(TypeBuilder<PlatformerLives>& t);

 public:
  Handle<Entity> _Hero;  // carries a PlatformerPlayer2D
  IntReference _Lives;
  int _StartLives = 3;
  IntReference _Coins;
  float _FallY = -6;
  float _RespawnDelay = 1;
  BoundEvent<> _OnOutOfLives;
  std::shared_ptr<AudioClip> _CheckpointSound;
  std::shared_ptr<AudioClip> _CoinSound;
  std::shared_ptr<AudioClip> _DownSound;

  Vector3 _checkpoint{0, 0, 0};
  Handle<Entity> _lastCheckpoint;
  bool _down = false;
  float _tang = 0;
  bool _attached = false;

  void SetCheckpoint(Entity& at);
  void Coin(Entity& coin);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Down();
  void Respawn();
  void Play(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace Velmora

#pragma once
// Everything that has health: takes damage, heals, dies, and tells the game through callbacks (for
// components) and bound events (for designers). Where a moment has both, the callback runs first.
// Damage and healing are reached only through the side interfaces of Player and Enemy.
#include <memory>

#include "velmora/core/events/character_signals.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/events/callback.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class BaseCharacter : public Component, public ICharacterSignals {
  VELMORA_OBJECT(BaseCharacter, Component)
  static void Describe(TypeBuilder<BaseCharacter>& t);

 public:
  FloatReference Health;     // reset to MaxHealth at every enable
  FloatReference MaxHealth;  // read at enable and at every heal
  bool _isAlive = false;     // from the enable hook until death
  bool DisableOnDie = true;  // death switches the entity off
  BoundEvent<> OnDieEvent;
  Callback<> OnDieAction;
  // Clips the sound manager plays instead of its own choice; may be empty.
  std::shared_ptr<AudioClip> _DamageSound;
  std::shared_ptr<AudioClip> _DieSound;
  BoundEvent<> OnDamageEvent;  // non-lethal damage only
  Callback<> OnDamageAction;
  Handle<SpriteRenderer> _2drender;  // looked up on the first hit

  Callback<>& DamageSignal() override { return OnDamageAction; }
  Callback<>& DeathSignal() override { return OnDieAction; }
  bool IsAlive() const override { return _isAlive; }

  // How long a hit tints the sprite red.
  static constexpr float kFlashTime = 0.1f;

 protected:
  void OnEnable() override;

  // Heroes and enemies set up their state machines here.
  virtual void AfterEnabled() {}
  // Kept for game code: nothing runs it.
  virtual void AfterDisabled() {}

  void Damage(float _value);
  void Heal(float _value);

 private:
  void Die();
  void HitFlash();
  // Sounds, effects and the heal number only show what happened: without their manager (or with
  // a fault in it) the fault is logged and the rest of the hit, death or heal happens all the
  // same, so a scene missing one still plays by its rules.
  template <class F>
  void Feedback(const char* moment, F&& show);
};

}  // namespace Velmora

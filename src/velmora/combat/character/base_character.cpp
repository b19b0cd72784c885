#include "velmora/combat/character/base_character.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/heal_text_display.h"
#include "velmora/combat/character/player.h"
#include "velmora/combat/effects/vfx_manager.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/presentation2d/sprites/sprite_flash.h"

namespace Velmora {

void BaseCharacter::Describe(TypeBuilder<BaseCharacter>& t) {
  t.Needs("SoundManager", "to play its damage and death sounds")
      .Needs("VfxManager", "to show its damage and death effects and shake the camera");
  t.Field("Health", &BaseCharacter::Health)
      .Field("MaxHealth", &BaseCharacter::MaxHealth)
      .RunTime("_isAlive", &BaseCharacter::_isAlive)
      .Field("DisableOnDie", &BaseCharacter::DisableOnDie)
      .Field("OnDieEvent", &BaseCharacter::OnDieEvent)
      .Field("_DamageSound", &BaseCharacter::_DamageSound)
      .Field("_DieSound", &BaseCharacter::_DieSound)
      .Field("OnDamageEvent", &BaseCharacter::OnDamageEvent)
      .RunTime("_2drender", &BaseCharacter::_2drender);
}

void BaseCharacter::OnEnable() {
  Health.SetValue(MaxHealth.Value());
  _isAlive = true;
  AfterEnabled();
}

template <class F>
void BaseCharacter::Feedback(const char* moment, F&& show) {
  try {
    show();
  } catch (const Fault& fault) {
    GetWorld().LogFault(*this, moment, fault.what());
  }
}

void BaseCharacter::Damage(float _value) {
  if (!_isAlive) return;
  Health.SetValue(Health.Value() - _value);
  if (Health.Value() <= 0) {
    Die();
  } else {
    Feedback("Damage",
             [&] { SoundManager::_Instance->CharacterDamage(GetEntity(), _DamageSound); });
    Feedback("Damage", [&] { VfxManager::_Instance->CharacterDamage(GetEntity()); });
    OnDamageAction.Invoke();
    OnDamageEvent.Invoke();
  }
  HitFlash();
}

void BaseCharacter::Die() {
  // Listeners of the death signals still see the character alive and its entity active.
  OnDieAction.Invoke();
  OnDieEvent.Invoke();
  Feedback("Die", [&] { SoundManager::_Instance->CharacterDie(GetEntity(), _DieSound); });
  Feedback("Die", [&] { VfxManager::_Instance->CharacterDie(GetEntity()); });
  if (DisableOnDie) GetEntity().SetActive(false);
  _isAlive = false;
}

void BaseCharacter::Heal(float _value) {
  const float health = Health.Value();
  const float maxHealth = MaxHealth.Value();
  const float sum = health + _value;
  // The lower bound first, as a clamp does when the maximum itself is below 0.
  Health.SetValue(sum < 0 ? 0 : (sum > maxHealth ? maxHealth : sum));
  // The requested amount, not the amount applied.
  Feedback("Heal", [&] { HealTextDisplay::_Role->CreateHealText(_value, GetEntity()); });
}

void BaseCharacter::HitFlash() {
  // 3D characters have no sprite and look again on every hit.
  if (!_2drender) _2drender = GetComponent<SpriteRenderer>();
  if (!_2drender) return;
  Handle<SpriteRenderer> renderer = _2drender;
  BeginSpriteFlash(*renderer, Color::Red());
  // Back to the sprite's own tint; the earliest of overlapping flashes wins.
  Wait flash(GetWorld(), kFlashTime);
  flash.OnTimeOutAction().Add([renderer] { EndSpriteFlash(*renderer); }, renderer.TryGet());
}

VELMORA_REGISTER(BaseCharacter);
VELMORA_REGISTER(Player);
VELMORA_REGISTER(Enemy);

}  // namespace Velmora

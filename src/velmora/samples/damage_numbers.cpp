#include "velmora/samples/damage_numbers.h"

#include "velmora/combat/character/base_character.h"
#include "velmora/enemies/bars/enemy_manager_ui.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void DamageNumbers::Describe(TypeBuilder<DamageNumbers>& t) {
  t.Needs("EnemyManagerUi", "to show the damage taken");
  t.RunTime("_lastHealth", &DamageNumbers::_lastHealth);
}

// OnCreate is the first to ask, so an entity without a BaseCharacter faults there, before it
// subscribes to anything.
BaseCharacter& DamageNumbers::Character() const {
  BaseCharacter* character = GetComponent<BaseCharacter>();
  if (!character) throw MissingReference("BaseCharacter");
  return *character;
}

void DamageNumbers::OnCreate() {
  BaseCharacter& character = Character();
  character.OnDamageAction.Add([this] { ShowHit(); }, this);
  character.OnDieAction.Add([this] { ShowHit(); }, this);
}

// Refreshed at enable and every frame, so healing between hits is not counted as damage.
void DamageNumbers::OnEnable() { _lastHealth = Character().Health.Value(); }
void DamageNumbers::OnFrame() { _lastHealth = Character().Health.Value(); }

void DamageNumbers::ShowHit() {
  const float health = Character().Health.Value();
  const float taken = _lastHealth - health;
  // Stored before the early return: if one blow raises both callbacks, say from 30 to 0, the first
  // shows 30 and the second finds a difference of 0 and shows nothing.
  _lastHealth = health;
  if (taken <= 0) return;
  EnemyManagerUi::_Instance->CreateDamageText(taken, GetEntity());
}

VELMORA_REGISTER(DamageNumbers);

}  // namespace Velmora

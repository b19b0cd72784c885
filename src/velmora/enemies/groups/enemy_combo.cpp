/*
 * Counts deaths in a group through listeners added to each member on the first frame, then reports
 * the wiped-out group to the parent's manager.
 */
#include "velmora/enemies/groups/enemy_combo.h"

#include "velmora/enemies/groups/enemy_combo_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(EnemyCombo);

void EnemyCombo::Describe(TypeBuilder<EnemyCombo>& t) {
  t.Field("Characters", &EnemyCombo::Characters).RunTime("deadList", &EnemyCombo::deadList);
}

void EnemyCombo::OnFirstFrame() {
  for (const Handle<BaseCharacter>& member : Characters) {
    member->OnDieAction.Add([this] { MemberDied(); }, this);
  }
}

void EnemyCombo::MemberDied() {
  ++deadList;
  // Equality lets only one death through: with three members, the third. The manager is needed
  // only then, so it is looked up this late.
  if (deadList != static_cast<int>(Characters.size())) return;
  Entity* parent = GetEntity().Parent();
  EnemyComboManager* manager = parent ? parent->GetComponent<EnemyComboManager>() : nullptr;
  if (!manager) throw MissingReference("EnemyComboManager");
  manager->ActiveNextEnemyCombo();
}

}  // namespace Velmora

/*
 * Keeps the child entity selected by Index active and the others off. Enabling applies the current
 * Index; a finished group either raises ComboComplete or advances Index after a pause.
 */
#include "velmora/enemies/groups/enemy_combo_manager.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(EnemyComboManager);

void EnemyComboManager::Describe(TypeBuilder<EnemyComboManager>& t) {
  t.Field("Index", &EnemyComboManager::Index)
      .Field("ComboComplete", &EnemyComboManager::ComboComplete);
  t.Operation("ActiveNextEnemyCombo", &EnemyComboManager::ActiveNextEnemyCombo);
}

void EnemyComboManager::OnEnable() { ActivateCurrentGroup(); }

void EnemyComboManager::ActivateCurrentGroup() {
  Entity& self = GetEntity();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    // Exact comparison: an Index of 1.5 matches no child and switches them all off.
    self.Child(i).SetActive(Index.Value() == static_cast<float>(i));
  }
}

void EnemyComboManager::ActiveNextEnemyCombo() {
  // With three children, Index 2 is the last: 2 + 1 equals 3.
  if (Index.Value() + 1 == static_cast<float>(GetEntity().ChildCount())) {
    ComboComplete.Invoke();
    return;
  }
  Wait pause(GetWorld(), kPause);
  pause.OnTimeOutAction().Add(
      [this] {
        // Index must advance before the activation, which reads it again.
        Index.SetValue(Index.Value() + 1);
        ActivateCurrentGroup();
      },
      this);
}

}  // namespace Velmora

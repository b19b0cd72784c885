#pragma once
// Switches on one enemy group (a child entity) at a time: the child whose index is the value of
// Index. When a group is wiped out the next one comes a second later; after the last one,
// ComboComplete is raised. Index lives in a shared value, so the current group survives the
// manager being switched off and on, and a scene may start at a later group.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class EnemyComboManager : public Component {
  VELMORA_OBJECT(EnemyComboManager, Component)
  static void Describe(TypeBuilder<EnemyComboManager>& t);

  static constexpr float kPause = 1;  // seconds between one group's end and the next group

  FloatReference Index;
  BoundEvent<> ComboComplete;

  // Called by a group when its last member has died.
  void ActiveNextEnemyCombo();

 protected:
  void OnEnable() override;

 private:
  void ActivateCurrentGroup();
};

}  // namespace Velmora

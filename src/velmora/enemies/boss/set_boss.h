#pragma once
// Marks an enemy as the game manager's current boss from the first frame after it is enabled
// until it is disabled; the top-down camera rig frames it.
#include "velmora/combat/character/enemy.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class SetBoss : public Component {
  VELMORA_OBJECT(SetBoss, Component)
  static void Describe(TypeBuilder<SetBoss>& t);

  Handle<Enemy> _Boss;
  bool _set = false;  // a registration is pending

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
};

}  // namespace Velmora

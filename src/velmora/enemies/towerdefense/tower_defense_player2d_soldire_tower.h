#pragma once
// The soldier tower keeps its squad alive: at its enable hook it switches each soldier on, and a
// soldier that dies comes back at the tower `_SpawnInterval` seconds later (the interval read at
// its death).
#include <vector>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class TowerDefensePlayer2DSoldireTower : public Component {
  VELMORA_OBJECT(TowerDefensePlayer2DSoldireTower, Component)
  static void Describe(TypeBuilder<TowerDefensePlayer2DSoldireTower>& t);

 public:
  FloatReference _SpawnInterval;
  std::vector<Handle<Entity>> _Soldirs;

 protected:
  void OnEnable() override;

 private:
  void BringBack(Handle<Entity> soldier);
};

}  // namespace Velmora

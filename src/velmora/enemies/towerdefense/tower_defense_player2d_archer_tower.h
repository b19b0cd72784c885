#pragma once
// The archer tower: while it has an active target it turns `_GunHatch` to look at it and keeps
// its gun enabled; without one the gun is disabled, so it fires only while it has a target. The
// gun is the first shooter on the tower's own entity (a Gun, an RPGEnemyGun or a GunTopdown2D).
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class TowerDefensePlayer2DArcherTower : public Component {
  VELMORA_OBJECT(TowerDefensePlayer2DArcherTower, Component)
  static void Describe(TypeBuilder<TowerDefensePlayer2DArcherTower>& t);

 public:
  Handle<Entity> _Target;
  Handle<Entity> _GunHatch;  // the part that turns
  Handle<Component> _gun;

  Handle<Entity> Target() const { return _Target; }
  void Target(Entity& value) { _Target = Handle<Entity>(value); }
  // The target has left the tower's range: forgotten if it is the current one.
  void TargetExit(Entity& value);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace Velmora

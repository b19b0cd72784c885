#pragma once
// Sample glue: a defender's reach. A 2D trigger volume on a child of the defender (a guard, a
// soldier or an archer tower) keeps the enemies inside it and offers them, nearest first, while the
// defender has no live target; an enemy leaving is taken from an archer tower's aim. A guard also
// tells a free enemy it is engaged, so the enemy stops to fight it.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class TowerDefenseRange2D : public Component {
  VELMORA_OBJECT(TowerDefenseRange2D, Component)
  static void Describe(TypeBuilder<TowerDefenseRange2D>& t);

 public:
  std::vector<Handle<Entity>> _inRange;

 protected:
  void OnDisable() override { _inRange.clear(); }
  void OnFrame() override;
  void OnTriggerEnter2D(Entity& other) override;
  void OnTriggerExit2D(Entity& other) override;
};

}  // namespace Velmora

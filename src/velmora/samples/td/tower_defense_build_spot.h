#pragma once
// Sample glue: a place for a tower. Its button calls Build, which pays the tower's cost from the
// level's coins, takes a copy of the tower template at the spot, points the copy's soldiers at the
// level's waypoint graph and hides the button. Without the coins nothing happens.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class TowerDefenseBuildSpot : public Component {
  VELMORA_OBJECT(TowerDefenseBuildSpot, Component)
  static void Describe(TypeBuilder<TowerDefenseBuildSpot>& t);

 public:
  Handle<Entity> _Tower;  // the template
  int _Cost = 10;
  Handle<Entity> _Button;  // hidden once built; may be unset
  Handle<Entity> _built;

  void Build();
};

}  // namespace Velmora

#pragma once
// Sample glue: a place for a tower. Build puts up _Tower; BuildChoice(i) the i-th of _Choices
// (archers, barracks). Either pays the cost from the level's coins, takes a copy of the tower
// template at the spot, points the copy's soldiers at the level's waypoint graph, hides the build
// buttons and shows the manage buttons. Upgrade swaps the tower for its choice's upgrade, once, for
// the upgrade's cost; Sell takes the tower down and pays back half of what it cost. Without the
// coins nothing happens.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class TowerDefenseBuildSpot : public Component {
  VELMORA_OBJECT(TowerDefenseBuildSpot, Component)
  static void Describe(TypeBuilder<TowerDefenseBuildSpot>& t);

 public:
  class TowerChoice {
    VELMORA_RECORD(TowerChoice)
    static void Describe(TypeBuilder<TowerChoice>& t);

   public:
    Handle<Entity> _Tower;  // the template
    int _Cost = 10;
    Handle<Entity> _Upgrade;  // the upgraded tower's template; may be unset
    int _UpgradeCost = 20;
  };

  Handle<Entity> _Tower;  // the template Build puts up
  int _Cost = 10;
  Handle<Entity> _Button;  // the build buttons, hidden once built; may be unset
  std::vector<TowerChoice> _Choices;
  Handle<Entity> _Manage;         // the upgrade and sell buttons, shown while built; may be unset
  Handle<Entity> _UpgradeButton;  // hidden once upgraded or without an upgrade; may be unset
  Handle<Entity> _built;
  int _choice = -1;  // the choice built, -1 for _Tower
  bool _upgraded = false;
  int _spent = 0;

  void Build();
  void BuildChoice(int index);
  void Upgrade();
  void Sell();

 protected:
  void OnFirstFrame() override;

 private:
  bool Put(Entity& tower, int cost);
  void ShowButtons();
};

}  // namespace Velmora

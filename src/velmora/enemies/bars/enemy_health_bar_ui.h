#pragma once
// A screen-space health bar that follows one enemy: it sits at the enemy's screen point, fills to
// the enemy's share of health, and shows for 3 seconds after each change of health.
#include "velmora/combat/character/enemy.h"
#include "velmora/host/ui/canvas_group.h"
#include "velmora/host/ui/image.h"

namespace Velmora {

class EnemyHealthBarUi : public Component {
  VELMORA_OBJECT(EnemyHealthBarUi, Component)
  static void Describe(TypeBuilder<EnemyHealthBarUi>& t);

 public:
  Handle<Image> _bar;          // its fill shows the health
  Handle<Enemy> _Enemy;        // set by EnemyManagerUi.CreateHealthBar
  float _deltaHealth = 0;      // the health last seen
  float _tang = 0;             // seconds since the health last changed
  Handle<CanvasGroup> _group;  // of the bar's entity, found at the first frame

  static constexpr float kShowTime = 3;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace Velmora

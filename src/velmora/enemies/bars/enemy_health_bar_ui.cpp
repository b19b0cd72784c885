#include "velmora/enemies/bars/enemy_health_bar_ui.h"

#include "velmora/enemies/bars/published_camera.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/ui/widgets/bar_fill.h"

namespace Velmora {

void EnemyHealthBarUi::Describe(TypeBuilder<EnemyHealthBarUi>& t) {
  t.Field("_bar", &EnemyHealthBarUi::_bar)
      .RunTime("_Enemy", &EnemyHealthBarUi::_Enemy)
      .RunTime("_deltaHealth", &EnemyHealthBarUi::_deltaHealth)
      .RunTime("_tang", &EnemyHealthBarUi::_tang)
      .RunTime("_group", &EnemyHealthBarUi::_group);
}

void EnemyHealthBarUi::OnFirstFrame() {
  _group = GetComponent<CanvasGroup>();
  _group->alpha = 0;
  _deltaHealth = _Enemy->Health.Value();
}

void EnemyHealthBarUi::OnFrame() {
  // An enemy destroyed without dying leaves the bar where it was, with its last fill.
  Enemy* enemy = _Enemy.TryGet();
  Camera* camera = FindPublishedMainCamera();
  if (!enemy || !camera) return;
  const Vector3 screen = camera->WorldToScreenPoint(enemy->GetTransform().Position());
  GetTransform().SetPosition({screen.x, screen.y, 0});
  _bar->fillAmount = BarFill(enemy->Health.Value(), enemy->MaxHealth.Value());
  const float health = enemy->Health.Value();
  if (health != _deltaHealth) {
    _tang = 0;
    _group->alpha = 1;
    _deltaHealth = health;
  }
  if (_tang < kShowTime) {
    _tang += GetTime().DeltaTime();
  } else {
    _group->alpha = 0;
  }
}

VELMORA_REGISTER(EnemyHealthBarUi);

}  // namespace Velmora

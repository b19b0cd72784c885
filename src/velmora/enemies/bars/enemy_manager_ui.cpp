#include "velmora/enemies/bars/enemy_manager_ui.h"

#include <cmath>
#include <limits>
#include <string>

#include "velmora/combat/character/enemy.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/enemies/bars/enemy_health_bar_ui.h"
#include "velmora/enemies/bars/published_camera.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

// A float cast to an integer, truncated towards zero; out-of-range values saturate.
long long Truncated(float value) {
  // NaN would fail both comparisons below and reach the integer cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // Double holds both int limits exactly; a float would round 2147483647 up to 2147483648.
  const double t = std::trunc(static_cast<double>(value));
  constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
  constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
  return static_cast<long long>(t > kMax ? kMax : (t < kMin ? kMin : t));
}

}  // namespace

WorldInstance<EnemyManagerUi> EnemyManagerUi::_Instance;

void EnemyManagerUi::Describe(TypeBuilder<EnemyManagerUi>& t) {
  t.Needs("PoolManager", "to take its bars and numbers from")
      .Needs("GameManager", "to place them through the main camera it publishes")
      .NeedsEntityNamed("DynamicUiParent", "to hold its bars and numbers");
  t.Field("_EnemyHealthBarTemplate", &EnemyManagerUi::_EnemyHealthBarTemplate)
      .Field("_DamageTextTemplate", &EnemyManagerUi::_DamageTextTemplate)
      .Field("_HealTextTemplate", &EnemyManagerUi::_HealTextTemplate);
  t.Operation("CreateHealthBar", &EnemyManagerUi::CreateHealthBar);
}

void EnemyManagerUi::OnCreate() {
  // Returns before touching _Instance or _Role, so a living earlier manager keeps both.
  if (_Instance && _Instance.TryGet() != this) {
    GetWorld().Destroy(GetEntity());
    return;
  }
  _Instance = *this;
  HealTextDisplay::_Role.Take(*this);  // the character model shows heal numbers through it
}

void EnemyManagerUi::CreateHealthBar(Enemy& enemy) {
  Entity& copy = PoolManager::_Instance->NewPoolObject(*_EnemyHealthBarTemplate, {0, 0, 0});
  // A screen 1080 pixels high gives a scale of 2.25, one 480 high a scale of 1.
  const float scale =
      static_cast<float>(GetWorld().GetService<Screen>().Height()) * kBarScalePerPixel;
  copy.GetTransform().SetLocalScale(Vector3{1, 1, 1} * scale);
  copy.SetActive(false);
  EnemyHealthBarUi* found = copy.GetComponent<EnemyHealthBarUi>();
  if (!found) throw MissingReference("EnemyHealthBarUi");
  EnemyHealthBarUi& bar = *found;
  // Must be set before the copy is switched on, because the bar's first frame reads the enemy's
  // health through this handle.
  bar._Enemy = enemy;
  copy.SetParent(&DynamicUiParent(), false);
  // The listener stays on the enemy for good, while the bar may go back to the pool and follow
  // another enemy: it switches the bar off only while the bar still follows this enemy.
  Handle<EnemyHealthBarUi> barHandle = bar;
  // The listener captures handles, not references, and looks the bar up through TryGet at the time
  // of death, so a bar that no longer exists is skipped.
  Handle<Enemy> followed = enemy;
  enemy.OnDieAction.Add(
      [barHandle, followed] {
        EnemyHealthBarUi* current = barHandle.TryGet();
        if (current && current->_Enemy == followed) current->GetEntity().SetActive(false);
      },
      &bar);
  copy.SetActive(true);
}

void EnemyManagerUi::CreateDamageText(float value, Entity& entity) {
  CreateText(_DamageTextTemplate, "-", value, entity);
}

void EnemyManagerUi::CreateHealText(float value, Entity& entity) {
  CreateText(_HealTextTemplate, "+", value, entity);
}

// Shared by damage and heal numbers, which differ only in template and sign. The entity's position
// is read once, so the text does not follow it afterwards.
void EnemyManagerUi::CreateText(const Handle<Entity>& textTemplate, const char* sign, float value,
                                const Entity& at) {
  Entity& copy = PoolManager::_Instance->NewPoolObject(*textTemplate, {0, 0, 0});
  copy.SetActive(false);
  copy.SetParent(&DynamicUiParent(), false);
  const Vector3 screen = PublishedMainCamera().WorldToScreenPoint(at.GetTransform().Position());
  copy.GetTransform().SetPosition({screen.x, screen.y, 0});
  Text* label = copy.GetComponentInChildren<Text>(true);
  if (!label) throw MissingReference("Text");
  // The sign is put in front of the truncated number: a heal of 12.9 shows as "+12".
  label->text = sign + std::to_string(Truncated(value));
  copy.SetActive(true);
}

// Searches the world only when the remembered entity is gone, inactive or renamed. A failed search
// throws before the handle is overwritten, so the next call searches again.
Entity& EnemyManagerUi::DynamicUiParent() {
  Entity* parent = _dynamicUiParent.TryGet();
  if (!parent || !parent->ActiveInHierarchy() || parent->Name() != kParentName) {
    parent = GetWorld().Find(kParentName);
    if (!parent) throw MissingReference(kParentName);
    _dynamicUiParent = Handle<Entity>(*parent);
  }
  return *parent;
}

VELMORA_REGISTER(EnemyManagerUi);

}  // namespace Velmora

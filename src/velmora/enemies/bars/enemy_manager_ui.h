#pragma once
// What happens to characters, shown on the screen: health bars that follow enemies and floating
// damage and heal numbers. All copies come from the pool, are taken switched off, placed under the
// entity named "DynamicUiParent" and switched on last. A scene singleton.
#include "velmora/combat/character/heal_text_display.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class Enemy;

class EnemyManagerUi : public Component, public IHealTextDisplay {
  VELMORA_OBJECT(EnemyManagerUi, Component)
  static void Describe(TypeBuilder<EnemyManagerUi>& t);

 public:
  static WorldInstance<EnemyManagerUi> _Instance;  // owned by the world

  Handle<Entity> _EnemyHealthBarTemplate;  // carries EnemyHealthBarUi
  Handle<Entity> _DamageTextTemplate;      // each carries a text label
  Handle<Entity> _HealTextTemplate;

  static constexpr const char* kParentName = "DynamicUiParent";
  // One unit of bar scale per 480 pixels of screen height.
  static constexpr float kBarScalePerPixel = 0.0020833334f;

  // A screen-space bar that follows the enemy until it dies.
  void CreateHealthBar(Enemy& enemy);
  // "-" or "+" and the value truncated towards zero, at the entity's screen point.
  void CreateDamageText(float value, Entity& entity);
  void CreateHealText(float value, Entity& entity) override;

 protected:
  void OnCreate() override;

 private:
  void CreateText(const Handle<Entity>& textTemplate, const char* sign, float value,
                  const Entity& at);
  // The first active entity named kParentName, remembered while it stays so: looking it up by
  // name for every bar and text would walk the scene each time.
  Entity& DynamicUiParent();

  Handle<Entity> _dynamicUiParent;
};

}  // namespace Velmora

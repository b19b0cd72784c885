#pragma once
// The weapons of a cast. The skill gun fires arcing projectiles carrying the active skill's
// damage, each shot costing mana; the projectile flies forward while its pitch turns, so it
// curves; the skill damage volume strikes what it touches with a chance of a critical hit and
// earns mana; the weapon switcher shows the models of the active skill's preset.
#include <vector>

#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"
#include "velmora/progression/skills/easy_skill_manager.h"

namespace Velmora {

class EasySkillGun : public Component {
  VELMORA_OBJECT(EasySkillGun, Component)
  static void Describe(TypeBuilder<EasySkillGun>& t);

 public:
  static constexpr float kManaPerShot = -10;

  bool ShootOutsideTheCamera = false;
  bool Auto = false;
  EntityReference _BulletTemplate;
  Handle<Entity> _firePoint;
  FloatReference _FireRate;
  BoundEvent<> ShootCallBackEvent;

  void Shoot();

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnBecameVisible() override { IsVisible = true; }
  void OnBecameInvisible() override { IsVisible = false; }

 private:
  bool IsVisible = false;
  float _fireRateTang = 0;
  float _maxFireRate = 0;
};

class EasySkillBullet : public Component {
  VELMORA_OBJECT(EasySkillBullet, Component)
  static void Describe(TypeBuilder<EasySkillBullet>& t);

 public:
  enum class TargetType : int { Damageble = 0, Hurtable = 1 };

  TargetType _TargetType = TargetType::Damageble;
  FloatReference _DamageValue;
  Handle<Entity> _HitParticel;
  EasySkillManager::SkillPresetClass _preset;
  FloatReference _maxDestroyTime;
  FloatReference _Speed;
  bool _ShowOutSideTheCamera = false;
  float _YSpeed = 0;  // degrees of pitch per second

 protected:
  void OnEnable() override { _destroyTime = 0; }
  void OnFrame() override;
  void OnTriggerEnter3D(Entity& other) override;
  void OnBecameInvisible() override;

 private:
  float _destroyTime = 0;

  void End();
};

class EasySkillDamageBox3D : public Component {
  VELMORA_OBJECT(EasySkillDamageBox3D, Component)
  static void Describe(TypeBuilder<EasySkillDamageBox3D>& t);

 public:
  static constexpr float kManaPerHit = 10;

  BoundEvent<> _OnHit;

  // The damage of a strike with the draw `r` in [0, 100): critical when the chance beats it.
  static float StrikeDamage(const EasySkillManager::SkillClass& skill, int r);

 protected:
  void OnEnable() override;
  void OnTriggerEnter3D(Entity& other) override;

 private:
  const EasySkillManager::SkillPresetClass* _preset = nullptr;
};

class EasySkillActiveWeaponObjectFromList : public Component {
  VELMORA_OBJECT(EasySkillActiveWeaponObjectFromList, Component)
  static void Describe(TypeBuilder<EasySkillActiveWeaponObjectFromList>& t);

 public:
  class ListClass {
    VELMORA_RECORD(ListClass)
    static void Describe(TypeBuilder<ListClass>& t);
    std::vector<Handle<Entity>> _objList;
  };

  std::vector<ListClass> _List;  // one per preset index

 protected:
  void OnFrame() override;

 private:
  int _deltaSlotIndex = -1;
  int _deltaWeaponIndex = -1;
};

}  // namespace Velmora

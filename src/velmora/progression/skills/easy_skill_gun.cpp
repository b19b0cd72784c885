#include "velmora/progression/skills/easy_skill_gun.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/guns/fire_timer.h"
#include "velmora/combat/guns/shot.h"
#include "velmora/combat/projectiles/projectile_life.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(EasySkillGun);
VELMORA_REGISTER(EasySkillBullet);
VELMORA_REGISTER(EasySkillDamageBox3D);
VELMORA_REGISTER(EasySkillActiveWeaponObjectFromList);
VELMORA_ENUM_NAMES(EasySkillBullet::TargetType, Damageble, Hurtable);

namespace {

// The active skill of a cast; a weapon used outside one is a fault of the scene.
const EasySkillManager::SkillClass& ActiveSkillOfCast(const Component& weapon) {
  // Null covers both no active slot and an active slot that holds no skill, so either case ends in
  // the Fault below.
  const EasySkillManager::SkillClass* skill = EasySkillManager::_Instance->GetActiveSlotSkillData();
  if (!skill) throw Fault(weapon.GetEntity().Path() + ": no skill is being cast");
  return *skill;
}

void PlaySkillSound(const std::shared_ptr<AudioClip>& clip, Entity& at) {
  if (clip) SoundManager::_Instance->PlaySound(clip, at);
}

}  // namespace

// ---- Gun

void EasySkillGun::Describe(TypeBuilder<EasySkillGun>& t) {
  t.Needs("PoolManager", "to take its projectiles from")
      .Needs("EasySkillManager", "to fire the skill of the selected slot");
  t.Field("ShootOutsideTheCamera", &EasySkillGun::ShootOutsideTheCamera)
      .RunTime("IsVisible", &EasySkillGun::IsVisible)
      .Field("Auto", &EasySkillGun::Auto)
      .Field("_BulletTemplate", &EasySkillGun::_BulletTemplate)
      .Field("_firePoint", &EasySkillGun::_firePoint)
      .RunTime("_fireRateTang", &EasySkillGun::_fireRateTang)
      .Field("_FireRate", &EasySkillGun::_FireRate)
      .RunTime("_maxFireRate", &EasySkillGun::_maxFireRate)
      .Field("ShootCallBackEvent", &EasySkillGun::ShootCallBackEvent);
  t.Operation("Shoot", &EasySkillGun::Shoot);
}

// OnFrame hands the timer _maxFireRate and not _FireRate, so the working value must be loaded
// before the first frame.
void EasySkillGun::OnEnable() { _maxFireRate = _FireRate.Value(); }

void EasySkillGun::OnFrame() {
  // While an automatic gun is off screen and may not shoot there, the timer is not stepped, so
  // _fireRateTang keeps its value until the gun is seen again. A direct call to Shoot bypasses
  // this test.
  if (!Auto || !(IsVisible || ShootOutsideTheCamera)) return;
  const FireTimerStep step = StepFireTimer(_fireRateTang, _maxFireRate, GetTime().DeltaTime());
  if (step == FireTimerStep::Fire) Shoot();
  // The rate is read again only on a restart or on enable, so a change to _FireRate does not
  // disturb the interval already running.
  if (step == FireTimerStep::Restart) _maxFireRate = _FireRate.Value();
}

void EasySkillGun::Shoot() {
  EasySkillManager& book = *EasySkillManager::_Instance;
  // Settled before anything is spent, so a shot outside a cast costs nothing.
  const EasySkillManager::SkillClass& skill = ActiveSkillOfCast(*this);
  // A skill can exist while its preset index lies outside _Presets, so the preset is tested on its
  // own, and before AddMana, to leave the pool untouched on failure.
  const EasySkillManager::SkillPresetClass* preset = book.GetActiveSlotPresetData();
  if (!preset) throw Fault(GetEntity().Path() + ": the active skill names no preset");
  // kManaPerShot is negative, so adding it spends mana: a pool of 60 becomes 50.
  book.AddMana(kManaPerShot);
  Entity& copy = TakeShotCopy(_BulletTemplate, _firePoint);
  EasySkillBullet* bullet = copy.GetComponent<EasySkillBullet>();
  if (!bullet) throw Fault(copy.Path() + ": the skill projectile has no EasySkillBullet");
  // The projectile carries the plain damage; critical strikes are drawn only by the damage volume.
  bullet->_DamageValue.SetValue(skill._Damage);
  copy.GetTransform().SetRotation(_firePoint->GetTransform().Rotation());
  // Copied by value, so the hit sound stays that of the skill that fired even if the active slot
  // changes during the flight.
  bullet->_preset = *preset;
  PlaySkillSound(preset->_UseSound, GetEntity());
  ShootCallBackEvent.Invoke();
}

// ---- Projectile

void EasySkillBullet::Describe(TypeBuilder<EasySkillBullet>& t) {
  t.Field("_TargetType", &EasySkillBullet::_TargetType)
      .Field("_ShowOutSideTheCamera", &EasySkillBullet::_ShowOutSideTheCamera)
      .Field("_DamageValue", &EasySkillBullet::_DamageValue)
      .Field("_HitParticel", &EasySkillBullet::_HitParticel)
      .RunTime("_preset", &EasySkillBullet::_preset)
      .Field("_maxDestroyTime", &EasySkillBullet::_maxDestroyTime)
      .RunTime("_destroyTime", &EasySkillBullet::_destroyTime)
      .Field("_Speed", &EasySkillBullet::_Speed)
      .Field("_YSpeed", &EasySkillBullet::_YSpeed);
}

void EasySkillBullet::OnFrame() {
  const float delta = GetTime().DeltaTime();
  Transform& t = GetTransform();
  // The move runs along the projectile's own forward axis and comes before the turn, so this frame
  // still uses the previous pitch. With a _YSpeed of 90 and a frame of 0.02 s, the pitch then
  // changes by 1.8 degrees for the next move.
  t.Translate(Vector3(0, 0, _Speed.Value() * delta), Space::Self);
  const Vector3 e = t.LocalEulerAngles();
  t.SetLocalEulerAngles(Vector3(e.x + delta * _YSpeed, e.y, e.z));
}

void EasySkillBullet::OnTriggerEnter3D(Entity& other) {
  // With Hurtable the contact deals no damage here. Either way the projectile ends, even on an
  // object without IDamageble.
  if (_TargetType == TargetType::Damageble) {
    if (IDamageble* target = other.GetComponent<IDamageble>()) target->Damage(_DamageValue.Value());
  }
  End();
}

void EasySkillBullet::OnBecameInvisible() {
  if (!_ShowOutSideTheCamera) End();
}

void EasySkillBullet::End() {
  // Contact and leaving the screen can both lead here; an inactive projectile returns at once, so
  // its end and hit sound are not repeated.
  if (!GetEntity().ActiveSelf()) return;
  EndProjectile(GetEntity(), _HitParticel);
  PlaySkillSound(_preset._HitSound, GetEntity());
}

// ---- Damage volume

void EasySkillDamageBox3D::Describe(TypeBuilder<EasySkillDamageBox3D>& t) {
  t.Needs("EasySkillManager", "to take the damage of the active skill");
  t.Field("_OnHit", &EasySkillDamageBox3D::_OnHit);
}

float EasySkillDamageBox3D::StrikeDamage(const EasySkillManager::SkillClass& skill, int r) {
  // The comparison is strict, so a chance of 30 is critical for draws 0 to 29, which is 30 of 100,
  // and a chance of 0 never is.
  return skill._CriticleChance > static_cast<float>(r) ? skill._CriticleDamage : skill._Damage;
}

void EasySkillDamageBox3D::OnEnable() {
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  _preset = book ? book->GetActiveSlotPresetData() : nullptr;
}

void EasySkillDamageBox3D::OnTriggerEnter3D(Entity& other) {
  IDamageble* target = other.GetComponent<IDamageble>();
  // Touching something that cannot be damaged earns no mana and does not raise _OnHit.
  if (!target) return;
  EasySkillManager& book = *EasySkillManager::_Instance;
  // Outside a cast (or with an empty active slot) the volume strikes nothing.
  const EasySkillManager::SkillClass* skill = book.GetActiveSlotSkillData();
  if (!skill) return;
  const int r = GetRandom().Range(0, 100);
  target->Damage(StrikeDamage(*skill, r));
  // A missing preset costs only the sound; the strike, the mana and _OnHit still count.
  if (const EasySkillManager::SkillPresetClass* preset = book.GetActiveSlotPresetData()) {
    PlaySkillSound(preset->_HitSound, GetEntity());
  }
  book.AddMana(kManaPerHit);
  _OnHit.Invoke();
}

// ---- Weapon switcher

void EasySkillActiveWeaponObjectFromList::ListClass::Describe(TypeBuilder<ListClass>& t) {
  t.Field("_objList", &ListClass::_objList);
}

void EasySkillActiveWeaponObjectFromList::Describe(
    TypeBuilder<EasySkillActiveWeaponObjectFromList>& t) {
  t.Field("_List", &EasySkillActiveWeaponObjectFromList::_List)
      .RunTime("_deltaSlotIndex", &EasySkillActiveWeaponObjectFromList::_deltaSlotIndex)
      .RunTime("_deltaWeaponIndex", &EasySkillActiveWeaponObjectFromList::_deltaWeaponIndex);
}

void EasySkillActiveWeaponObjectFromList::OnFrame() {
  EasySkillManager* book = EasySkillManager::_Instance.TryGet();
  if (!book) return;
  const EasySkillManager::SkillClass* skill = book->GetActiveSlotSkillData();
  // An active slot that holds no skill shows no weapon, as outside a cast.
  const int slot = skill ? book->_CurrentActiveSlot : -1;
  if (slot == -1) {
    // The hiding pass runs once per change to no weapon, not on each frame spent outside a cast.
    if (_deltaSlotIndex == -1) return;
    for (ListClass& list : _List) {
      for (Handle<Entity>& e : list._objList) {
        if (Entity* entity = e.TryGet()) entity->SetActive(false);
      }
    }
    // _deltaWeaponIndex may keep its old value: the next cast has a slot other than -1, so the
    // test below fails and the models are shown again.
    _deltaSlotIndex = -1;
    return;
  }
  // The preset is compared as well as the slot, because equipping can put another skill into a
  // slot that stays active.
  if (_deltaSlotIndex == slot && _deltaWeaponIndex == skill->_PresetIndex) return;
  for (size_t i = 0; i < _List.size(); ++i) {
    for (Handle<Entity>& e : _List[i]._objList) {
      // The list position is the preset index: index 1 shows list 1 and hides the others. An
      // entity placed in two lists follows the later one, and an index with no list hides them
      // all.
      if (Entity* entity = e.TryGet())
        entity->SetActive(static_cast<int>(i) == skill->_PresetIndex);
    }
  }
  _deltaSlotIndex = slot;
  _deltaWeaponIndex = skill->_PresetIndex;
}

}  // namespace Velmora

/*
 * Both combos follow one path: OnEnable looks up the effect components on the combo's own entity
 * and hooks Combo to one action of the character, and Combo then plays the parts that are present
 * and switched on. A part that is missing or unset is skipped and the rest still run, so one combo
 * serves characters with different equipment. Nothing plays before the first enable, because the
 * hook is made there.
 */
#include "velmora/combat/feedback/vfx_combos.h"

#include "velmora/audio/play_sound.h"
#include "velmora/combat/feedback/character_on_entity.h"
#include "velmora/combat/feedback/mesh_hit_effects.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/transform.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/tween/tweens.h"
#include "velmora/movement/shake/camera_shake.h"

namespace Velmora {

namespace {

template <class T>
Handle<T> ComboPartOnEntity(const Component& combo) {
  // An empty handle stands for a part the entity does not carry; the combos test it with TryGet at
  // each use.
  T* part = combo.GetEntity().GetComponent<T>();
  return part ? Handle<T>(*part) : Handle<T>();
}

void ShakeCombo(Component& combo, Vector3 amount, float time) {
  TweenOptions options;
  options.time = time;
  combo.GetWorld().GetService<Tweens>().ShakePosition(combo.GetEntity(), amount, options);
}

// Without a CameraShake instance this does nothing, so a scene may leave it out.
void MiniShakeCamera() {
  if (CameraShake* shake = CameraShake::_instance.TryGet()) shake->MiniShake();
}

}  // namespace

void VFXComboOnDamage::Describe(TypeBuilder<VFXComboOnDamage>& t) {
  t.RunTime("_soundPlayer", &VFXComboOnDamage::_soundPlayer)
      .RunTime("_meshHitEffect", &VFXComboOnDamage::_meshHitEffect)
      .Field("_SoundClip", &VFXComboOnDamage::_SoundClip)
      .Field("_Shake", &VFXComboOnDamage::_Shake)
      .Field("_CameraShake", &VFXComboOnDamage::_CameraShake);
}

void VFXComboOnDamage::OnEnable() {
  BaseCharacter& character = FeedbackCharacter(*this);
  _soundPlayer = ComboPartOnEntity<PlaySound>(*this);
  _meshHitEffect = ComboPartOnEntity<MeshHitEffect>(*this);
  // The handles above are looked up again at every enable, while this flag lets Add run only at
  // the first.
  if (_attached) return;
  character.OnDamageAction.Add(this, &VFXComboOnDamage::Combo);
  _attached = true;
}

void VFXComboOnDamage::Combo() {
  // Needs both the component and a clip; a combo without a clip stays silent but still shakes and
  // flashes.
  if (PlaySound* sound = _soundPlayer.TryGet(); sound && _SoundClip) sound->_Play(_SoundClip);
  if (_Shake) ShakeCombo(*this, kShakeAmount, kShakeTime);
  if (MeshHitEffect* flash = _meshHitEffect.TryGet()) flash->HitEffect();
  if (_CameraShake) MiniShakeCamera();
}

void VFXComboOnDie::Describe(TypeBuilder<VFXComboOnDie>& t) {
  t.RunTime("_meshHitEffect", &VFXComboOnDie::_meshHitEffect)
      .Field("_Shake", &VFXComboOnDie::_Shake)
      .Field("_CameraShake", &VFXComboOnDie::_CameraShake)
      .Field("_ParticleEffectTemplate", &VFXComboOnDie::_ParticleEffectTemplate)
      .Field("_DisableEntityAfterDie", &VFXComboOnDie::_DisableEntityAfterDie);
}

void VFXComboOnDie::OnEnable() {
  BaseCharacter& character = FeedbackCharacter(*this);
  _meshHitEffect = ComboPartOnEntity<MeshHitEffect>(*this);
  if (_attached) return;
  character.OnDieAction.Add(this, &VFXComboOnDie::Combo);
  _attached = true;
}

void VFXComboOnDie::Combo() {
  if (_Shake) ShakeCombo(*this, kShakeAmount, kShakeTime);
  if (MeshHitEffect* flash = _meshHitEffect.TryGet()) flash->HitEffect();
  if (_CameraShake) MiniShakeCamera();
  PoolManager* pool = PoolManager::_Instance.TryGet();
  if (pool && _ParticleEffectTemplate) {
    // The burst is placed from where the character stands now: one at (2, 0, 3) gets it at (2, 1,
    // 3).
    pool->NewPoolObject(*_ParticleEffectTemplate, GetTransform().Position() + kBurstOffset);
  }
  // Kept last, so every other part has been started and the position read before the entity goes
  // inactive.
  if (_DisableEntityAfterDie) GetEntity().SetActive(false);
}

VELMORA_REGISTER(VFXComboOnDamage);
VELMORA_REGISTER(VFXComboOnDie);

}  // namespace Velmora

#pragma once
// Hit feedback on one character: on each non-lethal damage a sound, a shake of the character, a
// mesh flash and a small camera shake; at death a shake, a flash, a camera shake, a pooled burst
// and, if asked, the entity switched off. Each combo listens to its character once, however often
// the entity is switched on again (a pooled character is reused many times).
#include <memory>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class AudioClip;
class MeshHitEffect;
class PlaySound;

class VFXComboOnDamage : public Component {
  VELMORA_OBJECT(VFXComboOnDamage, Component)
  static void Describe(TypeBuilder<VFXComboOnDamage>& t);

 public:
  static constexpr Vector3 kShakeAmount{0.5f, 0, 0.5f};
  static constexpr float kShakeTime = 0.5f;

  Handle<PlaySound> _soundPlayer;
  Handle<MeshHitEffect> _meshHitEffect;
  std::shared_ptr<AudioClip> _SoundClip;
  bool _Shake = false;
  bool _CameraShake = false;

  void Combo();

 protected:
  void OnEnable() override;

 private:
  bool _attached = false;
};

class VFXComboOnDie : public Component {
  VELMORA_OBJECT(VFXComboOnDie, Component)
  static void Describe(TypeBuilder<VFXComboOnDie>& t);

 public:
  static constexpr Vector3 kShakeAmount{0.5f, 0.5f, 0.5f};
  static constexpr float kShakeTime = 1;
  static constexpr Vector3 kBurstOffset{0, 1, 0};

  Handle<MeshHitEffect> _meshHitEffect;
  bool _Shake = false;
  bool _CameraShake = false;
  Handle<Entity> _ParticleEffectTemplate;
  bool _DisableEntityAfterDie = false;

  void Combo();

 protected:
  void OnEnable() override;

 private:
  bool _attached = false;
};

}  // namespace Velmora

#pragma once
// A world holding what characters need around them: the pool, the sound manager (one damage and
// one death clip), the effects manager (one damage and one death effect), the enemy bars with a
// bar and two number templates under "DynamicUiParent", a camera shake and a game manager that
// publishes a camera. Tests add characters and read what the managers made.
#include <memory>
#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "velmora/audio/sound_manager.h"
#include "velmora/combat/effects/vfx_manager.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/enemies/bars/enemy_health_bar_ui.h"
#include "velmora/enemies/bars/enemy_manager_ui.h"
#include "velmora/host/audio/audio_source.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/text.h"
#include "velmora/movement/shake/camera_shake.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora::Testing {

// Marks the effect templates' copies, so tests can count them.
class EffectMark : public Component {
  VELMORA_OBJECT(EffectMark, Component)
};

class CombatStage {
 public:
  // Frames of 1/16 s add up exactly, so timers end on predictable frames.
  explicit CombatStage(uint64_t seed = 1, float delta = 0.0625f) : t(seed, delta) {
    pool = &t.MakeWith<PoolManager>("PoolManager");

    damageClip = AudioClip::DecayingSine("Hit", 440, 0.3f, 8);
    dieClip = AudioClip::DecayingSine("Die", 220, 0.5f, 4);
    sound = &t.MakeWith<SoundManager>("SoundManager");
    sound->CharacterDamageSounds = {damageClip};
    sound->CharacterDieSounds = {dieClip};

    damageEffect = &Template("DamageSpark");
    damageEffect->AddComponent<EffectMark>();
    dieEffect = &Template("DieBurst");
    dieEffect->AddComponent<EffectMark>();
    vfx = &t.MakeWith<VfxManager>("VfxManager");
    vfx->CharacterDamageVfx = {*damageEffect};
    vfx->CharacterDieVfx = {*dieEffect};

    Entity& rig = t.Make("CameraRig");
    rig.GetTransform().SetPosition({0, 0, -10});
    camera = &rig.AddComponent<Camera>();
    shake = &t.MakeWith<CameraShake>("Shake", &rig);
    shake->_XCurve = AnimationCurve::Constant(0, 1, 1);
    shake->_YCurve = AnimationCurve::Constant(0, 1, -1);

    game = &t.MakeWith<GameManager>("GameManager");
    game->_MainCam = *camera;

    Entity& canvas = t.Make("Canvas");
    canvas.AddComponent<Canvas>();
    uiParent = &t.Make(EnemyManagerUi::kParentName, &canvas);
    bars = &t.MakeWith<EnemyManagerUi>("EnemyManagerUi");
    bars->_EnemyHealthBarTemplate = BarTemplate();
    bars->_DamageTextTemplate = TextTemplate("DamageText");
    bars->_HealTextTemplate = TextTemplate("HealText");
  }

  // An entity of the template store: copied, never run.
  Entity& Template(const std::string& name) { return t->CreateEntityIn(t->TemplateStore(), name); }

  // The sound holders playing a clip, with where they stand.
  std::vector<AudioSource*> Playing(const std::shared_ptr<AudioClip>& clip) {
    std::vector<AudioSource*> out;
    for (AudioSource* source : t->FindAll<AudioSource>()) {
      if (source->clip == clip && source->IsPlaying()) out.push_back(source);
    }
    return out;
  }
  // Live pooled copies of an effect template.
  std::vector<Entity*> Effects(const Entity& effectTemplate) {
    std::vector<Entity*> out;
    for (EffectMark* mark : t->FindAll<EffectMark>()) {
      if (mark->GetEntity().Name() == effectTemplate.Name()) out.push_back(&mark->GetEntity());
    }
    return out;
  }
  // The texts of the floating numbers shown (active copies under "DynamicUiParent").
  std::vector<std::string> Numbers(const std::string& templateName) {
    std::vector<std::string> out;
    for (size_t i = 0; i < uiParent->ChildCount(); ++i) {
      Entity& copy = uiParent->Child(i);
      if (copy.Name() == templateName && copy.ActiveSelf())
        out.push_back(copy.GetComponent<Text>()->text);
    }
    return out;
  }
  bool Shaking() const { return shake->GetTransform().LocalPosition() != Vector3{0, 0, 0}; }

  TempFolder storage;
  TestWorld t;
  PoolManager* pool;
  SoundManager* sound;
  VfxManager* vfx;
  EnemyManagerUi* bars;
  CameraShake* shake;
  GameManager* game;
  Camera* camera;
  Entity* uiParent;
  Entity* damageEffect;
  Entity* dieEffect;
  std::shared_ptr<AudioClip> damageClip;
  std::shared_ptr<AudioClip> dieClip;

 private:
  Handle<Entity> TextTemplate(const std::string& name) {
    Entity& text = Template(name);
    text.AddComponent<Text>();
    return text;
  }
  Handle<Entity> BarTemplate() {
    Entity& bar = Template("EnemyHealthBar");
    bar.AddComponent<CanvasGroup>();
    Entity& fill = t->CreateEntity("Fill", &bar);
    auto& ui = bar.AddComponent<EnemyHealthBarUi>();
    ui._bar = fill.AddComponent<Image>();
    return bar;
  }
};

}  // namespace Velmora::Testing

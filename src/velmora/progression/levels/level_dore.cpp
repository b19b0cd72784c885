/*
 * Runs a two-way door whose destinations come from the name of its enum value. OnFrame watches the
 * hero's distance, locks the door and starts the fade, and Enter then works out the other scene
 * and loads it. _LoopLocked keeps one approach from triggering twice and opens again only when the
 * hero is seen out of range.
 */
#include "velmora/progression/levels/level_dore.h"

#include <vector>

#include "velmora/audio/sound_manager.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/transform.h"
#include "velmora/host/scene/world.h"
#include "velmora/core/game/current_hero.h"
#include "velmora/ui/fade/fade_in.h"

namespace Velmora {

// These names are data: TargetScene splits them to get scene names, so renaming a value changes
// where its door leads.
VELMORA_ENUM_NAMES(LevelDore::DoreEnum, None, W0_0_W1_0, W1_1_W2_0, W2_1_W3_0, W3_1_W4_0);

namespace {

std::vector<std::string> SplitDoreName(const std::string& name) {
  std::vector<std::string> parts(1);
  // "W0_0_W1_0" becomes "W0", "0", "W1", "0", while "None" has no underscore and stays a single
  // part.
  for (char c : name) {
    if (c == '_') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

void LevelDore::Describe(TypeBuilder<LevelDore>& t) {
  t.Field("_Dore", &LevelDore::_Dore)
      .Field("_CurrentDoreName", &LevelDore::_CurrentDoreName)
      .Field("_LoopLocked", &LevelDore::_LoopLocked)
      .RunTime("_isScreen", &LevelDore::_isScreen);
  t.Operation("Enter", &LevelDore::Enter);
}

std::string LevelDore::TargetScene(DoreEnum dore, const std::string& activeScene) {
  const EnumNames* names = EnumNameRegistry::Find(typeid(DoreEnum));
  const std::string* name = names ? names->NameOf(static_cast<int64_t>(dore)) : nullptr;
  if (!name) return "";
  const std::vector<std::string> parts = SplitDoreName(*name);
  if (parts.size() < 3) return "";  // None
  // W1_1_W2_0 leads to "W2" from "W1", and to "W1" from any other scene, not just from "W2".
  return parts[0] == activeScene ? parts[2] : parts[0];
}

void LevelDore::OnFrame() {
  if (!_isScreen) return;
  Entity* hero = CurrentHero();
  if (!hero) return;
  const float distance = Math::Distance(hero->GetTransform().Position(), GetTransform().Position());
  // A distance of exactly 6 already counts as away and unlocks the door.
  if (distance >= kEnterDistance) {
    _LoopLocked = false;
    return;
  }
  if (_LoopLocked) return;
  // Locked before the fade starts, or each further frame with the hero in range would ask for
  // another fade.
  _LoopLocked = true;
  FadeIn* fade = FadeIn::_Instance.TryGet();
  if (!fade) {
    Enter();
    return;
  }
  Callback<> then;
  then.Add(this, &LevelDore::Enter);
  fade->FadeOut(then);
}

void LevelDore::Enter() {
  const std::string target = TargetScene(_Dore, GetWorld().ActiveSceneName());
  if (target.empty()) {
    GetLog().Warning("LevelDore on " + GetEntity().DebugName() + " joins no scenes");
    return;
  }
  GetWorld().LoadScene(target);
  if (SoundManager* sound = SoundManager::_Instance.TryGet()) sound->Teliport();
}

VELMORA_REGISTER(LevelDore);

}  // namespace Velmora

/*
 * Handles the hero reaching the end of a level. Both triggers first drop every entity but the
 * published hero, then either raise the index or leave through a fade. A raise changes only the
 * level manager's data in memory; that manager writes it to the player record when the game
 * manager announces a save.
 */
#include "velmora/progression/levels/level_completion.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/core/game/current_hero.h"
#include "velmora/progression/levels/level_manager.h"
#include "velmora/ui/fade/fade_in.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {

// Compares addresses, so another entity belonging to the hero does not count, and with no hero
// published nothing matches.
bool IsPublishedHero(const Entity& other) { return CurrentHero() == &other; }

namespace {

void RaiseLevelIndex() {
  // Before the manager has read its section a raise would be overwritten by the load.
  if (LevelManager* levels = LevelManager::Ready()) ++levels->_LevelData._CurrentLevlIndex;
}

}  // namespace

void FadeOutThenLoad(Component& owner, const std::string& scene) {
  World& world = owner.GetWorld();
  FadeIn* fade = FadeIn::_Instance.TryGet();
  if (!fade) {
    world.LoadScene(scene);
    return;
  }
  Callback<> then;
  // The scene name is captured by value because the caller's string may be gone by the time the
  // fade ends.
  then.Add([&world, scene] { world.LoadScene(scene); }, &owner);
  fade->FadeOut(then);
}

void SetCurrentLevelIndex::Describe(TypeBuilder<SetCurrentLevelIndex>& t) {
  t.Operation("SetNextLevel", &SetCurrentLevelIndex::SetNextLevel);
}

void SetCurrentLevelIndex::SetNextLevel(int /*_value*/) { RaiseLevelIndex(); }

void GameCompleteTrigger2D::Describe(TypeBuilder<GameCompleteTrigger2D>& t) {
  t.Field("_OnComplete", &GameCompleteTrigger2D::_OnComplete);
}

void GameCompleteTrigger2D::OnTriggerEnter2D(Entity& other) {
  if (!IsPublishedHero(other)) return;
  if (WindowManagerUi* windows = WindowManagerUi::_Instance.TryGet()) {
    windows->_CurrentWindow = WindowManagerUi::WindowTypeEnum::LevelCompleteWindow;
  }
  RaiseLevelIndex();
  // Comes last, so listeners already find the window chosen and the index raised.
  _OnComplete.Invoke();
}

void GameCompleteTrigger3D::Describe(TypeBuilder<GameCompleteTrigger3D>& t) {
  t.Field("_OnComplete", &GameCompleteTrigger3D::_OnComplete);
}

void GameCompleteTrigger3D::OnTriggerEnter3D(Entity& other) {
  if (!IsPublishedHero(other)) return;
  // With a fade present the load waits for black and _OnComplete is raised first; without one,
  // LoadScene is called before the event.
  FadeOutThenLoad(*this, kLevelsScene);
  _OnComplete.Invoke();
}

VELMORA_REGISTER(SetCurrentLevelIndex);
VELMORA_REGISTER(GameCompleteTrigger2D);
VELMORA_REGISTER(GameCompleteTrigger3D);

}  // namespace Velmora

/*
 * The components in this code wait for the level manager and then act on the saved level index a
 * single time. Those with an OnFrame ask LevelManager::Ready() each frame and latch _done or _init
 * on the first frame it answers, so a later change of the index does not reach them. Where the
 * index picks a child, list entry or scene, it first goes through ClampedLevelIndex, because it
 * can grow past what a scene holds.
 */
#include "velmora/progression/levels/level_choice.h"

#include <algorithm>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"
#include "velmora/progression/levels/level_manager.h"

namespace Velmora {

int ClampedLevelIndex(int index, size_t count) {
  // An empty range needs its own answer: the upper bound below would be -1, and std::clamp is
  // undefined when the upper bound is under the lower one.
  if (count == 0) return 0;
  // With a count of 3, index 5 gives 2, index 1 stays 1 and index -1 gives 0.
  return std::clamp(index, 0, static_cast<int>(count) - 1);
}

namespace {

int CurrentLevelIndex(const LevelManager& levels) { return levels._LevelData._CurrentLevlIndex; }

}  // namespace

void ActiveSelectedLevelObjecChild::Describe(TypeBuilder<ActiveSelectedLevelObjecChild>& t) {
  t.RunTime("_done", &ActiveSelectedLevelObjecChild::_done);
}

void ActiveSelectedLevelObjecChild::OnFrame() {
  if (_done) return;
  LevelManager* levels = LevelManager::Ready();
  // Until the manager has read its section the index is still the default 0, so acting now could
  // show the wrong child for good. The next frame tries again.
  if (!levels) return;
  Entity& self = GetEntity();
  const size_t count = self.ChildCount();
  for (size_t i = 0; i < count; ++i) self.Child(i).SetActive(false);
  // The clamp returns 0 for no children too, so the count is checked before a child is fetched.
  if (count > 0) self.Child(ClampedLevelIndex(CurrentLevelIndex(*levels), count)).SetActive(true);
  _done = true;
}

void ActiveSelectedLevelObjectInList::Describe(TypeBuilder<ActiveSelectedLevelObjectInList>& t) {
  t.Field("_List", &ActiveSelectedLevelObjectInList::_List)
      .RunTime("_done", &ActiveSelectedLevelObjectInList::_done);
}

void ActiveSelectedLevelObjectInList::OnFrame() {
  if (_done) return;
  LevelManager* levels = LevelManager::Ready();
  if (!levels) return;
  _done = true;
  const int shown = ClampedLevelIndex(CurrentLevelIndex(*levels), _List.size());
  for (size_t i = 0; i < _List.size(); ++i) {
    // An empty handle is skipped but keeps its position, so later entries still match their level.
    // If the chosen entry is empty, nothing in the list is shown.
    if (Entity* entity = _List[i].TryGet()) entity->SetActive(static_cast<int>(i) == shown);
  }
}

void LoadCurrentLevelScene::Describe(TypeBuilder<LoadCurrentLevelScene>& t) {
  t.RunTime("_init", &LoadCurrentLevelScene::_init);
}

void LoadCurrentLevelScene::OnFrame() {
  if (!_init && LevelManager::Ready()) _init = true;
}

void LoadCurrentLevelSceneFromList::Describe(TypeBuilder<LoadCurrentLevelSceneFromList>& t) {
  t.Field("_SceneList", &LoadCurrentLevelSceneFromList::_SceneList)
      .RunTime("_init", &LoadCurrentLevelSceneFromList::_init);
}

void LoadCurrentLevelSceneFromList::OnFrame() {
  if (_init) return;
  LevelManager* levels = LevelManager::Ready();
  if (!levels) return;
  // Set before the list is looked at, so an empty list also ends the waiting.
  _init = true;
  if (_SceneList.empty()) return;
  const std::string& scene =
      _SceneList[ClampedLevelIndex(CurrentLevelIndex(*levels), _SceneList.size())];
  // Loading the active scene again could go on without end if that scene holds this component, as
  // the new copy would start with _init false.
  if (scene != GetWorld().ActiveSceneName()) GetWorld().LoadScene(scene);
}

void LevelManagerUi::Describe(TypeBuilder<LevelManagerUi>& t) {
  t.RunTime("_done", &LevelManagerUi::_done);
  t.Operation("StartLevel", &LevelManagerUi::StartLevel);
}

void LevelManagerUi::OnFrame() {
  if (_done || !LevelManager::Ready()) return;
  _done = true;
  Entity& self = GetEntity();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    if (Button* button = self.Child(i).GetComponent<Button>()) {
      button->onClick.AddListener([] {}, this);
    }
  }
}

void LevelButtonUi::Describe(TypeBuilder<LevelButtonUi>& t) {
  t.Field("_Lock", &LevelButtonUi::_Lock)
      .Field("_LevlName", &LevelButtonUi::_LevlName)
      .Field("_CompletedPercentage", &LevelButtonUi::_CompletedPercentage)
      .Field("_levelButton", &LevelButtonUi::_levelButton)
      .RunTime("_init", &LevelButtonUi::_init);
}

VELMORA_REGISTER(ActiveSelectedLevelObjecChild);
VELMORA_REGISTER(ActiveSelectedLevelObjectInList);
VELMORA_REGISTER(LoadCurrentLevelScene);
VELMORA_REGISTER(LoadCurrentLevelSceneFromList);
VELMORA_REGISTER(LevelManagerUi);
VELMORA_REGISTER(LevelButtonUi);

}  // namespace Velmora

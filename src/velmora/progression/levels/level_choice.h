#pragma once
// Components that show or load what belongs to the current level once the level manager has read
// its section: a child or list entry per level, or a scene per level. And the level screen's
// pieces, which only wait for the manager.
#include <string>
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Button;
class Image;
class Text;

// The index of the current level clamped to [0, count - 1]; 0 for an empty range.
int ClampedLevelIndex(int index, size_t count);

// Shows only the child of the current level (the last child for a later level), once.
class ActiveSelectedLevelObjecChild : public Component {
  VELMORA_OBJECT(ActiveSelectedLevelObjecChild, Component)
  static void Describe(TypeBuilder<ActiveSelectedLevelObjecChild>& t);

 protected:
  void OnFrame() override;

 private:
  bool _done = false;
};

// Shows only the listed entity of the current level (the last for a later level), once.
class ActiveSelectedLevelObjectInList : public Component {
  VELMORA_OBJECT(ActiveSelectedLevelObjectInList, Component)
  static void Describe(TypeBuilder<ActiveSelectedLevelObjectInList>& t);

 public:
  std::vector<Handle<Entity>> _List;

 protected:
  void OnFrame() override;

 private:
  bool _done = false;
};

// Waits for the level manager; the scene itself is the current level's.
class LoadCurrentLevelScene : public Component {
  VELMORA_OBJECT(LoadCurrentLevelScene, Component)
  static void Describe(TypeBuilder<LoadCurrentLevelScene>& t);

 protected:
  void OnFrame() override;

 private:
  bool _init = false;
};

// Loads the listed scene of the current level (the last for a later level) once, unless it is
// already the active scene.
class LoadCurrentLevelSceneFromList : public Component {
  VELMORA_OBJECT(LoadCurrentLevelSceneFromList, Component)
  static void Describe(TypeBuilder<LoadCurrentLevelSceneFromList>& t);

 public:
  std::vector<std::string> _SceneList;

 protected:
  void OnFrame() override;

 private:
  bool _init = false;
};

// The level screen: a button per child, which does nothing yet.
class LevelManagerUi : public Component {
  VELMORA_OBJECT(LevelManagerUi, Component)
  static void Describe(TypeBuilder<LevelManagerUi>& t);

 public:
  void StartLevel() {}

 protected:
  void OnFrame() override;

 private:
  bool _done = false;
};

// One level's button on the level screen.
class LevelButtonUi : public Component {
  VELMORA_OBJECT(LevelButtonUi, Component)
  static void Describe(TypeBuilder<LevelButtonUi>& t);

 public:
  Handle<Image> _Lock;
  Handle<Text> _LevlName;
  Handle<Text> _CompletedPercentage;
  Handle<Button> _levelButton;

 protected:
  void OnEnable() override { _init = false; }

 private:
  bool _init = false;
};

}  // namespace Velmora

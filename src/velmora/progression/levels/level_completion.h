#pragma once
// Finishing a level. SetCurrentLevelIndex raises the saved level index when bound to an event;
// the 2D completion trigger shows the level-complete window and raises the index; the 3D one fades
// out and returns to the scene "Levels" without changing it. Both act on the hero only.
#include <string>

#include "velmora/host/events/bound_event.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Entity;

// True when `other` is the entity of the hero the game manager publishes.
bool IsPublishedHero(const Entity& other);
// Fades the screen out, then loads `scene` in place of the loaded ones; at once without a fade.
// Nothing loads if `owner` is gone before the screen is black.
void FadeOutThenLoad(Component& owner, const std::string& scene);

class SetCurrentLevelIndex : public Component {
  VELMORA_OBJECT(SetCurrentLevelIndex, Component)
  static void Describe(TypeBuilder<SetCurrentLevelIndex>& t);

 public:
  // `_value` is there for binding and is not read: the index goes up by one.
  void SetNextLevel(int _value);
};

class GameCompleteTrigger2D : public Component {
  VELMORA_OBJECT(GameCompleteTrigger2D, Component)
  static void Describe(TypeBuilder<GameCompleteTrigger2D>& t);

 public:
  BoundEvent<> _OnComplete;

 protected:
  void OnTriggerEnter2D(Entity& other) override;
};

class GameCompleteTrigger3D : public Component {
  VELMORA_OBJECT(GameCompleteTrigger3D, Component)
  static void Describe(TypeBuilder<GameCompleteTrigger3D>& t);

 public:
  static constexpr const char* kLevelsScene = "Levels";

  BoundEvent<> _OnComplete;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora

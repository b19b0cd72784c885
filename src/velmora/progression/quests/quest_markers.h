#pragma once
// What follows the quest chain in a scene: markers active at one step and state, entities that
// appear once a step's quest has started or the step is done, and a completer designers bind to
// any moment.
#include "velmora/core/events/commen_events.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/progression/quests/quest_manager.h"

namespace Velmora {

// Completes the current step at the moments its flags select, or when `Complete` is bound.
class CompleteCurrentQuest : public CommenEvents {
  VELMORA_OBJECT(CompleteCurrentQuest, CommenEvents)
  static void Describe(TypeBuilder<CompleteCurrentQuest>& t);

 public:
  void Complete();

 protected:
  void AfterCreated() override;
};

// Its own entity is active exactly at step `_QuestIndex` in state `_State`; the quest manager
// sets it, in every loaded scene.
class ActiveEntityIfCurrentQuestIndex : public Component {
  VELMORA_OBJECT(ActiveEntityIfCurrentQuestIndex, Component)
  static void Describe(TypeBuilder<ActiveEntityIfCurrentQuestIndex>& t);

 public:
  int _QuestIndex = 0;
  QuestStateEnum _State = QuestStateEnum::Idle;
};

// `_Object` is active once step `_QuestIndex` is done.
class ActiveEntityIfQuestCompeted : public Component {
  VELMORA_OBJECT(ActiveEntityIfQuestCompeted, Component)
  static void Describe(TypeBuilder<ActiveEntityIfQuestCompeted>& t);

 public:
  int _QuestIndex = 0;
  Handle<Entity> _Object;

 protected:
  void OnFrame() override;

 private:
  int _deltaIndex = -1;
};

// `_Object` is active while step `_QuestIndex`'s quest is under way and once it is done.
class ActiveEntityIfQuestStarted : public Component {
  VELMORA_OBJECT(ActiveEntityIfQuestStarted, Component)
  static void Describe(TypeBuilder<ActiveEntityIfQuestStarted>& t);

 public:
  int _QuestIndex = 0;
  Handle<Entity> _Object;

 protected:
  void OnFrame() override;

 private:
  int _deltaIndex = -1;
  QuestStateEnum _deltaState = QuestStateEnum::Idle;
};

}  // namespace Velmora

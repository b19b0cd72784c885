#include "velmora/progression/quests/quest_markers.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void CompleteCurrentQuest::Describe(TypeBuilder<CompleteCurrentQuest>& t) {
  t.Needs("QuestManager", "to complete the current quest step");
  t.Operation("Complete", &CompleteCurrentQuest::Complete);
}

void CompleteCurrentQuest::AfterCreated() {
  // The base class does its own setup before this class subscribes to its event.
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &CompleteCurrentQuest::Complete);
}

// Completes whatever step is current, without checking which one it was placed for, so a second
// firing moves the chain on again.
void CompleteCurrentQuest::Complete() { QuestManager::_Instance->CompleteCurrentQuest(); }

void ActiveEntityIfCurrentQuestIndex::Describe(TypeBuilder<ActiveEntityIfCurrentQuestIndex>& t) {
  t.Field("_QuestIndex", &ActiveEntityIfCurrentQuestIndex::_QuestIndex)
      .Field("_State", &ActiveEntityIfCurrentQuestIndex::_State);
}

void ActiveEntityIfQuestCompeted::Describe(TypeBuilder<ActiveEntityIfQuestCompeted>& t) {
  t.Field("_QuestIndex", &ActiveEntityIfQuestCompeted::_QuestIndex)
      .Field("_Object", &ActiveEntityIfQuestCompeted::_Object)
      .RunTime("_deltaIndex", &ActiveEntityIfQuestCompeted::_deltaIndex);
}

void ActiveEntityIfQuestCompeted::OnFrame() {
  QuestManager* quests = QuestManager::Ready();
  // Waits for the loaded step; acting on the default step 0 could hide an object the player has
  // already earned.
  if (!quests) return;
  const int index = quests->_QuestData._CurrentQuestIndex;
  if (index == _deltaIndex) return;
  // Strictly less, because the current step is not done yet: with `_QuestIndex` 2 the object is
  // hidden at steps 0 to 2 and appears at step 3.
  _Object->SetActive(_QuestIndex < index);
  _deltaIndex = index;
}

void ActiveEntityIfQuestStarted::Describe(TypeBuilder<ActiveEntityIfQuestStarted>& t) {
  t.Field("_QuestIndex", &ActiveEntityIfQuestStarted::_QuestIndex)
      .Field("_Object", &ActiveEntityIfQuestStarted::_Object)
      .RunTime("_deltaIndex", &ActiveEntityIfQuestStarted::_deltaIndex)
      .RunTime("_deltaState", &ActiveEntityIfQuestStarted::_deltaState);
}

void ActiveEntityIfQuestStarted::OnFrame() {
  QuestManager* quests = QuestManager::Ready();
  if (!quests) return;
  const int index = quests->_QuestData._CurrentQuestIndex;
  const QuestStateEnum state = quests->Get_QuestState();
  // The state is compared too, since accepting a quest changes it while the step stays the same.
  if (index == _deltaIndex && state == _deltaState) return;
  // The state matters just at the object's own step. With `_QuestIndex` 2, the object is hidden
  // during step 1 even if that quest is accepted, hidden at step 2 while Idle, shown at step 2 on
  // Start, and shown from step 3 on in either state.
  const bool shown = _QuestIndex == index ? state == QuestStateEnum::Start : _QuestIndex < index;
  _Object->SetActive(shown);
  _deltaIndex = index;
  _deltaState = state;
}

VELMORA_REGISTER(CompleteCurrentQuest);
VELMORA_REGISTER(ActiveEntityIfCurrentQuestIndex);
VELMORA_REGISTER(ActiveEntityIfQuestCompeted);
VELMORA_REGISTER(ActiveEntityIfQuestStarted);

}  // namespace Velmora

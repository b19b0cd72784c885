#include "velmora/samples/story/quest_goal.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/levels/level_completion.h"
#include "velmora/progression/quests/quest_manager.h"

namespace Velmora {

void QuestGoal::Describe(TypeBuilder<QuestGoal>& t) {
  t.Needs("QuestManager", "to complete the quest step");
  t.Field("_QuestIndex", &QuestGoal::_QuestIndex)
      .Field("_Kills", &QuestGoal::_Kills)
      .Field("_KillsNeeded", &QuestGoal::_KillsNeeded)
      .Field("_StartNext", &QuestGoal::_StartNext)
      .Field("_OnReached", &QuestGoal::_OnReached)
      .RunTime("_counting", &QuestGoal::_counting)
      .RunTime("_killsAtStart", &QuestGoal::_killsAtStart);
}

bool QuestGoal::UnderWay() const {
  const QuestManager* quests = QuestManager::Ready();
  return quests && quests->_QuestData._CurrentQuestIndex == _QuestIndex &&
         quests->Get_QuestState() == QuestStateEnum::Start;
}

void QuestGoal::OnFrame() {
  if (_KillsNeeded <= 0 || !UnderWay()) {
    _counting = false;
    return;
  }
  const float kills = _Kills.Value();
  if (!_counting) {
    // The first frame under way takes the baseline: with 12 kills already on the counter and 5
    // needed, the goal is met at 17.
    _counting = true;
    _killsAtStart = kills;
  }
  if (kills - _killsAtStart >= static_cast<float>(_KillsNeeded)) Reach();
}

void QuestGoal::OnTriggerEnter3D(Entity& other) {
  if (_KillsNeeded > 0 || !IsPublishedHero(other) || !UnderWay()) return;
  Reach();
}

void QuestGoal::Reach() {
  _counting = false;
  // Dereferenced without a test because both callers get here only after UnderWay has found a
  // ready manager.
  QuestManager& quests = *QuestManager::_Instance;
  quests.CompleteCurrentQuest();
  if (_StartNext) quests.Set_QuestState(QuestStateEnum::Start);
  _OnReached.Invoke();
}

VELMORA_REGISTER(QuestGoal);

}  // namespace Velmora

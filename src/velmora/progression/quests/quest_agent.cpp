#include "velmora/progression/quests/quest_agent.h"

#include "velmora/core/game/current_hero.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/transform.h"
#include "velmora/progression/quests/quest_manager.h"
#include "velmora/progression/quests/quest_manager_ui.h"
#include "velmora/progression/screens/game_manager_ui.h"

namespace Velmora {

using AgentScreenState = GameManagerUi::GameManagerUiState;

void QuestAgent::Describe(TypeBuilder<QuestAgent>& t) {
  t.Needs("GameManagerUi", "to switch to the conversation screen")
      .Needs("QuestManagerUi", "to show the conversation");
  t.RunTime("_inScreen", &QuestAgent::_inScreen)
      .RunTime("_inPreggress", &QuestAgent::_inPreggress)
      .Field("_Agent", &QuestAgent::_Agent);
}

void QuestAgent::OnFrame() {
  if (!_inScreen) return;
  Entity* hero = CurrentHero();
  if (!hero) return;
  GameManagerUi& screen = *GameManagerUi::_Instance;
  // Comes before the distance check, so the approach mark can't change during a cinematic.
  if (screen.GameState() == AgentScreenState::CinamaticState) return;
  const float distance = Math::Distance(hero->GetTransform().Position(), GetTransform().Position());
  if (distance >= kTalkDistance) {
    _inPreggress = false;
    return;
  }
  if (_inPreggress) return;
  QuestManager* quests = QuestManager::Ready();
  // Leaves the approach unmarked, as does a missing conversation below, so the next frame tries
  // again while the hero stands near.
  if (!quests) return;
  const QuestManager::QuestClass* conversation = quests->GetCurrentQuestDataOfAgent(_Agent);
  if (!conversation) return;
  if (!conversation->_CompleteCurrentQuestWhenMeet ||
      quests->Get_QuestState() == QuestStateEnum::Start) {
    QuestManagerUi::_Instance->SetQuestDialogs(*conversation);
    screen.SetGameState(AgentScreenState::CinamaticState);
    FaceEachOther(*hero);
  }
  // Set even when the quest's state kept the conversation shut; the hero must then step away and
  // return for another try.
  _inPreggress = true;
}

void QuestAgent::FaceEachOther(Entity& hero) {
  Vector3 toHero = hero.GetTransform().Position() - GetTransform().Position();
  // Flattened so both turn about the vertical axis only, without tilting. With the agent at the
  // origin and the hero at (3, 2, 4), the agent looks along (3, 0, 4) and the hero along (-3, 0,
  // -4).
  toHero.y = 0;
  // Handles rather than references, since either entity may disappear during the half-second turn;
  // the other still finishes its own.
  Handle<Entity> agentEntity(GetEntity());
  Handle<Entity> heroEntity(hero);
  Wait turn(GetWorld(), kTurnTime);
  turn.OnWaitAction().Add(
      [turn, agentEntity, heroEntity, toHero] {
        const float progress = turn.Tang();
        if (Entity* agent = agentEntity.TryGet()) {
          Transform& t = agent->GetTransform();
          t.SetRotation(Math::Slerp(t.Rotation(), Math::LookRotation(toHero), progress));
        }
        if (Entity* heroNow = heroEntity.TryGet()) {
          Transform& t = heroNow->GetTransform();
          t.SetRotation(Math::Slerp(t.Rotation(), Math::LookRotation(-toHero), progress));
        }
      },
      this);
}

VELMORA_REGISTER(QuestAgent);

}  // namespace Velmora

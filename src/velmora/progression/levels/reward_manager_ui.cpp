#include "velmora/progression/levels/reward_manager_ui.h"

#include "velmora/host/files/design_rules.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/button.h"
#include "velmora/progression/levels/reward_manager.h"
#include "velmora/progression/screens/game_manager_ui.h"

namespace Velmora {

using RewardScreenState = GameManagerUi::GameManagerUiState;

void RewardManagerUi::Describe(TypeBuilder<RewardManagerUi>& t) {
  t.Needs("RewardManager", "to show the rewards it queues")
      .Needs("GameManagerUi",
             "to switch to the reward screen (it faults at every frame while a reward waits)");
  t.Field("_RewardsParent", &RewardManagerUi::_RewardsParent)
      .Field("_AcceptButton", &RewardManagerUi::_AcceptButton);
  t.Operation("Accept", &RewardManagerUi::Accept);
}

void RewardManagerUi::OnFrame() {
  RewardManager* rewards = RewardManager::_Instance.TryGet();
  if (!rewards || rewards->RewardQue.empty()) return;
  GameManagerUi& screen = *GameManagerUi::_Instance;
  // Any other screen state is left alone, and the switch waits until play resumes.
  if (screen.GameState() == RewardScreenState::GameState) {
    screen.SetGameState(RewardScreenState::RewardState);
  }
  const std::string& front = rewards->RewardQue.front();
  Entity& parent = *_RewardsParent;
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    Entity& child = parent.Child(i);
    // A reward that no child is named after hides them all, yet it can still be accepted.
    child.SetActive(child.Name() == front);
  }
  Button& accept = *_AcceptButton;
  // This runs every frame, so the old listener is removed first; otherwise listeners would pile up
  // and one press would take several rewards.
  accept.onClick.RemoveListener(this, &RewardManagerUi::Accept);
  accept.onClick.AddListener(this, &RewardManagerUi::Accept);
}

void RewardManagerUi::Accept() {
  RewardManager* rewards = RewardManager::_Instance.TryGet();
  // Erasing the first element of an empty vector is undefined, so a call with nothing queued ends
  // here.
  if (!rewards || rewards->RewardQue.empty()) return;
  rewards->RewardQue.erase(rewards->RewardQue.begin());
  if (rewards->RewardQue.empty()) {
    if (GameManagerUi* screen = GameManagerUi::_Instance.TryGet()) screen->SetGameState();
  }
}

VELMORA_REGISTER(RewardManagerUi);

VELMORA_DESIGN_RULE(RewardManagerUi, [](const RewardManagerUi& window, DesignReport& report) {
  constexpr const char* kUnset = "the reward window faults while a reward waits";
  WarnUnset(report, window, "_RewardsParent", window._RewardsParent, kUnset);
  WarnUnset(report, window, "_AcceptButton", window._AcceptButton, kUnset);
});

}  // namespace Velmora

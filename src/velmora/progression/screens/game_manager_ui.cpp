#include "velmora/progression/screens/game_manager_ui.h"

#include "velmora/combat/character/base_character.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

WorldInstance<GameManagerUi> GameManagerUi::_Instance;

void GameManagerUi::Describe(TypeBuilder<GameManagerUi>& t) {
  t.Needs("GameManager", "to watch the hero and revive it");
  t.RunTime("_State", &GameManagerUi::_State)
      .RunTime("_deltaState", &GameManagerUi::_deltaState)
      .Field("_GameWindow", &GameManagerUi::_GameWindow)
      .Field("_GameOverWindow", &GameManagerUi::_GameOverWindow)
      .Field("_CinamaticWindow", &GameManagerUi::_CinamaticWindow)
      .Field("_PauseWindow", &GameManagerUi::_PauseWindow)
      .Field("_RewardWindow", &GameManagerUi::_RewardWindow);
  t.Operation("SetPauseState",
              static_cast<void (GameManagerUi::*)()>(&GameManagerUi::SetPauseState))
      .Operation("SetGameState",
                 static_cast<void (GameManagerUi::*)()>(&GameManagerUi::SetGameState))
      .Operation("ReContinueGame", &GameManagerUi::ReContinueGame);
}

void GameManagerUi::OnCreate() {
  if (_Instance) return;
  _Instance = *this;
  GameScreenState::_Role.Take(*this);
}

void GameManagerUi::OnEnable() {
  _State = GameManagerUiState::GameState;
  _deltaState = GameManagerUiState::none;
}

void GameManagerUi::OnFrame() {
  if (const GameManager* manager = GameManager::_Instance.TryGet()) {
    const auto* hero = dynamic_cast<const BaseCharacter*>(manager->_Player.TryGet());
    if (hero && !hero->_isAlive) _State = GameManagerUiState::GameOverState;
  }
  if (_State == _deltaState) return;
  Apply(_State);
  _deltaState = _State;
}

void GameManagerUi::Apply(GameManagerUiState state) {
  if (state == GameManagerUiState::none) return;
  _GameWindow->SetActive(state == GameManagerUiState::GameState);
  _GameOverWindow->SetActive(state == GameManagerUiState::GameOverState);
  _CinamaticWindow->SetActive(state == GameManagerUiState::CinamaticState);
  _PauseWindow->SetActive(state == GameManagerUiState::PausedState);
  _RewardWindow->SetActive(state == GameManagerUiState::RewardState);
}

void GameManagerUi::ReContinueGame() {
  Component& hero = *GameManager::_Instance->_Player;
  hero.GetEntity().SetActive(false);
  hero.GetEntity().SetActive(true);
  _State = GameManagerUiState::GameState;
}

VELMORA_REGISTER(GameManagerUi);

}  // namespace Velmora

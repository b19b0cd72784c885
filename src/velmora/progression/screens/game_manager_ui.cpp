#include "velmora/progression/screens/game_manager_ui.h"

#include "velmora/combat/character/base_character.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/files/design_rules.h"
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
  // Taken together with the instance, so the camera rig asks the same switcher that other code
  // reaches through `_Instance`.
  GameScreenState::_Role.Take(*this);
}

void GameManagerUi::OnEnable() {
  _State = GameManagerUiState::GameState;
  // No real state equals `none`, so the next frame applies the play window even if it was the last
  // one shown.
  _deltaState = GameManagerUiState::none;
}

void GameManagerUi::OnFrame() {
  if (const GameManager* manager = GameManager::_Instance.TryGet()) {
    const auto* hero = dynamic_cast<const BaseCharacter*>(manager->_Player.TryGet());
    if (hero && !hero->_isAlive) _State = GameManagerUiState::GameOverState;
  }
  if (_State == _deltaState) return;
  // A window left unset is reported once; the others still switch, and the state counts as
  // applied, so the same switch is not tried again every frame.
  EntryFaults faults;
  Apply(_State, faults);
  _deltaState = _State;
  faults.Raise();
}

void GameManagerUi::Apply(GameManagerUiState state, EntryFaults& faults) {
  if (state == GameManagerUiState::none) return;
  const struct {
    const char* field;
    Handle<Entity>& window;
    GameManagerUiState shownIn;
  } windows[] = {
      {"_GameWindow", _GameWindow, GameManagerUiState::GameState},
      {"_GameOverWindow", _GameOverWindow, GameManagerUiState::GameOverState},
      {"_CinamaticWindow", _CinamaticWindow, GameManagerUiState::CinamaticState},
      {"_PauseWindow", _PauseWindow, GameManagerUiState::PausedState},
      {"_RewardWindow", _RewardWindow, GameManagerUiState::RewardState},
  };
  for (const auto& w : windows) {
    faults.Run(w.field, [&] { w.window->SetActive(state == w.shownIn); });
  }
}

void GameManagerUi::ReContinueGame() {
  Component& hero = *GameManager::_Instance->_Player;
  // The hero must be alive again before play is requested: with the flag still false, the next
  // `OnFrame` would put game over back. The state does not leave game over by itself when the hero
  // revives, so it is set here.
  hero.GetEntity().SetActive(false);
  hero.GetEntity().SetActive(true);
  _State = GameManagerUiState::GameState;
}

VELMORA_REGISTER(GameManagerUi);

VELMORA_DESIGN_RULE(GameManagerUi, [](const GameManagerUi& screens, DesignReport& report) {
  constexpr const char* kUnsetWindow = "the switcher faults at every switch of state";
  WarnUnset(report, screens, "_GameWindow", screens._GameWindow, kUnsetWindow);
  WarnUnset(report, screens, "_GameOverWindow", screens._GameOverWindow, kUnsetWindow);
  WarnUnset(report, screens, "_CinamaticWindow", screens._CinamaticWindow, kUnsetWindow);
  WarnUnset(report, screens, "_PauseWindow", screens._PauseWindow, kUnsetWindow);
  WarnUnset(report, screens, "_RewardWindow", screens._RewardWindow, kUnsetWindow);
});

}  // namespace Velmora

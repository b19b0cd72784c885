#pragma once
// The game screen switcher: shows exactly one of the play, game-over, pause, cinematic and reward
// windows for the requested state, and holds game over for as long as the published hero is dead.
// A scene singleton: a second switcher simply does not take the role. The camera rig below reads
// through it whether a cinematic is showing.
#include "velmora/host/core/fault.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/movement/cameras/game_screen_state.h"

namespace Velmora {

class GameManagerUi : public Component, public IGameScreenState {
  VELMORA_OBJECT(GameManagerUi, Component)
  static void Describe(TypeBuilder<GameManagerUi>& t);

 public:
  enum class GameManagerUiState : int {
    none = 0,
    GameState = 1,
    GameOverState = 2,
    PausedState = 3,
    CinamaticState = 4,
    RewardState = 5,
  };

  static WorldInstance<GameManagerUi> _Instance;  // owned by the world

  GameManagerUiState GameState() const { return _State; }
  void SetGameState(GameManagerUiState state) { _State = state; }

  void SetPauseState() { _State = GameManagerUiState::PausedState; }
  void SetGameState() { _State = GameManagerUiState::GameState; }
  // Switches the hero's entity off and on again, which restores its health and its alive flag,
  // and goes back to play.
  void ReContinueGame();

  // The camera rig asks it, through the role this switcher takes with its instance.
  bool InCinematicState() const override { return _State == GameManagerUiState::CinamaticState; }

  // The state whose windows were last applied.
  GameManagerUiState AppliedState() const { return _deltaState; }

  Handle<Entity> _GameWindow;
  Handle<Entity> _GameOverWindow;
  Handle<Entity> _CinamaticWindow;
  Handle<Entity> _PauseWindow;
  Handle<Entity> _RewardWindow;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  GameManagerUiState _State = GameManagerUiState::none;
  GameManagerUiState _deltaState = GameManagerUiState::none;

  void Apply(GameManagerUiState state, EntryFaults& faults);
};

}  // namespace Velmora

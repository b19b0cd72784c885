#include "velmora/samples/results/end_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "velmora/audio/sound_manager.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/tween/tweens.h"
#include "velmora/progression/levels/saved_section.h"
#include "velmora/samples/fade_out_and_load_scene.h"
#include "velmora/samples/results/play_results.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {

VELMORA_REGISTER(EndWindow);
VELMORA_ENUM_NAMES(EndWindow::Outcome, Playing, Won, Lost);

namespace {

std::string EndWindowClock(float seconds) {
  const int whole = static_cast<int>(std::lround(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
  return text;
}

}  // namespace

void EndWindow::Describe(TypeBuilder<EndWindow>& t) {
  t.Field("_Level", &EndWindow::_Level)
      .Field("_NextScene", &EndWindow::_NextScene)
      .Field("_WinHeading", &EndWindow::_WinHeading)
      .Field("_LoseHeading", &EndWindow::_LoseHeading)
      .Field("_Score", &EndWindow::_Score)
      .Field("_ScoreFromZero", &EndWindow::_ScoreFromZero)
      .Field("_ScoreName", &EndWindow::_ScoreName)
      .Field("_Left", &EndWindow::_Left)
      .Field("_LeftIsHealth", &EndWindow::_LeftIsHealth)
      .Field("_HealthLeft", &EndWindow::_HealthLeft)
      .Field("_LeftName", &EndWindow::_LeftName)
      .Field("_LeftForThreeStars", &EndWindow::_LeftForThreeStars)
      .Field("_Best", &EndWindow::_Best)
      .Field("_StopOnEnd", &EndWindow::_StopOnEnd)
      .Field("_Panel", &EndWindow::_Panel)
      .Field("_Heading", &EndWindow::_Heading)
      .Field("_Details", &EndWindow::_Details)
      .Field("_Stars", &EndWindow::_Stars)
      .Field("_NextButton", &EndWindow::_NextButton)
      .Field("_WinSound", &EndWindow::_WinSound)
      .Field("_LoseSound", &EndWindow::_LoseSound)
      .RunTime("_outcome", &EndWindow::_outcome)
      .RunTime("_time", &EndWindow::_time)
      .RunTime("_stars", &EndWindow::_stars);
  t.Operation("Win", &EndWindow::Win);
  t.Operation("Lose", &EndWindow::Lose);
}

int EndWindow::StarsFor(int left, int forThree) {
  if (forThree <= 0) return 0;
  if (left >= forThree) return 3;
  return 2 * left >= forThree ? 2 : 1;
}

void EndWindow::OnCreate() {
  if (_ScoreFromZero) _Score.SetValue(0);
}

void EndWindow::OnFirstFrame() {
  // The HUD shows the best so far from the start.
  if (_Level.empty()) _Level = GetWorld().ActiveSceneName();
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  const auto results = ReadSavedSection<PlayResults>(*game, PlayResults::kSectionName, GetLog());
  const LevelResult* entry = results ? results->Find(_Level) : nullptr;
  _Best.SetValue(entry ? entry->_BestScore : 0);
}

void EndWindow::OnFrame() {
  if (_outcome != Outcome::Playing) return;
  _time += GetTime().DeltaTime();
  const WindowManagerUi* windows = WindowManagerUi::_Instance.TryGet();
  if (!windows) return;
  if (windows->_CurrentWindow == WindowManagerUi::WindowTypeEnum::LevelCompleteWindow) {
    Finish(Outcome::Won);
  } else if (windows->_CurrentWindow == WindowManagerUi::WindowTypeEnum::LevelFaildWindow) {
    Finish(Outcome::Lost);
  }
}

int EndWindow::LeftWhole() const {
  if (!_LeftIsHealth) return _Left.Value();
  return static_cast<int>(std::lround(std::max(0.f, _HealthLeft.Value())));
}

void EndWindow::Win() { Finish(Outcome::Won); }

void EndWindow::Lose() { Finish(Outcome::Lost); }

void EndWindow::Finish(Outcome outcome) {
  if (_outcome != Outcome::Playing) return;
  _outcome = outcome;
  const bool won = outcome == Outcome::Won;
  _stars = won ? StarsFor(LeftWhole(), _LeftForThreeStars) : 0;
  for (const Handle<Entity>& e : _StopOnEnd) {
    if (Entity* entity = e.TryGet()) entity->SetActive(false);
  }
  std::string line = (won ? "Won " : "Lost ") + _Level + " in " + EndWindowClock(_time);
  if (!_ScoreName.empty()) line += ", " + _ScoreName + " " + std::to_string(_Score.Value());
  if (won && _LeftForThreeStars > 0) line += ", stars " + std::to_string(_stars);
  GetLog().Info(line);
  Record();
  if (SoundManager* sound = SoundManager::_Instance.TryGet()) {
    if (const auto& clip = won ? _WinSound : _LoseSound) sound->PlaySound(clip, GetEntity());
  }
  Show();
}

void EndWindow::Record() {
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  PlayResults results = ReadSavedSection<PlayResults>(*game, PlayResults::kSectionName, GetLog())
                            .value_or(PlayResults{});
  LevelResult& entry = results.For(_Level);
  entry.Add(_outcome == Outcome::Won, _ScoreName.empty() ? 0 : _Score.Value(), _time, _stars);
  _Best.SetValue(entry._BestScore);
  game->_Data.SetExtraDataJson(PlayResults::kSectionName, results);
  game->SaveNow();
}

void EndWindow::Show() {
  const bool won = _outcome == Outcome::Won;
  if (Text* heading = _Heading.TryGet()) heading->text = won ? _WinHeading : _LoseHeading;
  if (Text* details = _Details.TryGet()) {
    std::string text = "Time " + EndWindowClock(_time);
    if (!_LeftName.empty()) text += "     " + _LeftName + " left " + std::to_string(LeftWhole());
    if (!_ScoreName.empty()) text += "     " + _ScoreName + " " + std::to_string(_Score.Value());
    if (GameManager* game = GameManager::_Instance.TryGet()) {
      const auto results =
          ReadSavedSection<PlayResults>(*game, PlayResults::kSectionName, GetLog());
      if (const LevelResult* entry = results ? results->Find(_Level) : nullptr) {
        text += "\n";
        if (!_ScoreName.empty()) text += "Best " + std::to_string(entry->_BestScore) + "     ";
        text += entry->_BestTime > 0 ? "Best time " + EndWindowClock(entry->_BestTime)
                                     : std::string("Not won yet");
        text += "     Tries " + std::to_string(entry->_Plays);
      }
    }
    details->text = text;
  }
  for (size_t i = 0; i < _Stars.size(); ++i) {
    Image* star = _Stars[i].TryGet();
    if (!star) continue;
    star->GetEntity().SetActive(won && _LeftForThreeStars > 0);
    star->color =
        static_cast<int>(i) < _stars ? Color{1, 0.84f, 0.2f, 1} : Color{0.2f, 0.2f, 0.25f, 1};
  }
  if (Entity* next = _NextButton.TryGet()) {
    next->SetActive(won && !_NextScene.empty());
    if (auto* loader = next->GetComponent<FadeOutAndLoadScene>()) loader->_SceneName = _NextScene;
  }
  // The window opens itself, stretching in as the window manager's windows do: the manager
  // closes every listed window but one, and this one stands for both outcomes.
  if (Entity* panel = _Panel.TryGet()) {
    panel->GetTransform().SetLocalScale({0, 2, 0});
    panel->SetActive(true);
    TweenOptions options;
    options.time = 0.35f;
    GetWorld().GetService<Tweens>().ScaleTo(*panel, {1, 1, 1}, options);
  }
}

}  // namespace Velmora

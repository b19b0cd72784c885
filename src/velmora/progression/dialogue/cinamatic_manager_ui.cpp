/*
 * Types cinematics into one shared text box. ShowCinamatic takes its own copy of the cinematic and
 * performs the first step at once; OnFrame then counts down each run's wait and calls Step
 * whenever it is used up. Step moves through letters, lines and parts and answers with the next
 * wait, and a negative answer leads to Finish.
 */
#include "velmora/progression/dialogue/cinamatic_manager_ui.h"

#include <algorithm>

#include "velmora/audio/sound_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {

WorldInstance<CinamaticManagerUi> CinamaticManagerUi::_Instance;

void CinamaticManagerUi::Describe(TypeBuilder<CinamaticManagerUi>& t) {
  t.Field("_dilogBoxWindow", &CinamaticManagerUi::_dilogBoxWindow)
      .Field("_dialogBoxText", &CinamaticManagerUi::_dialogBoxText)
      .Field("_dialogPotraitImage", &CinamaticManagerUi::_dialogPotraitImage);
}

void CinamaticManagerUi::OnCreate() {
  // The first box created keeps the role; a later one leaves it alone.
  if (!_Instance) _Instance = *this;
}

int CinamaticManagerUi::ShowCinamatic(const CinamaticManager::CinamaticPartClass& _cinamaticPart,
                                      Callback<> _endCallBack) {
  Run run;
  run.id = ++_lastRun;
  run.cinematic = _cinamaticPart;
  run.end = std::move(_endCallBack);
  _dialogBoxText->text.clear();
  const float wait = Step(run);
  // Nothing was typed, so the run never enters the list and its callback is called before the
  // caller has the number.
  if (wait < 0) {
    Finish(run);
    return run.id;
  }
  run.waitLeft = wait;
  _runs.push_back(std::move(run));
  return _lastRun;
}

bool CinamaticManagerUi::IsRunning(int run) const {
  return std::any_of(_runs.begin(), _runs.end(), [run](const Run& r) { return r.id == run; });
}

float CinamaticManagerUi::Step(Run& run) {
  const auto& parts = run.cinematic._DialogParts;
  while (run.part < parts.size()) {
    const auto& lines = parts[run.part]._Dialog;
    if (run.line >= lines.size()) {
      ++run.part;
      run.line = 0;
      continue;
    }
    const std::string& line = lines[run.line];
    if (run.letter < line.size()) {
      if (run.letter == 0) run.text.clear();
      if (SoundManager* sound = SoundManager::_Instance.TryGet()) sound->DialogKey();
      run.text += line[run.letter++];
      // Each run keeps its own text and writes it whole, so with two runs going the box shows
      // whichever stepped last.
      _dialogBoxText->text = run.text;
      return kLetterTime;
    }
    ++run.line;
    run.letter = 0;
    // The line index has moved on already, so the next step comes after the hold. A line "Hi"
    // takes three steps, with waits of 0.05, 0.05 and 3 seconds.
    return kLineHoldTime;
  }
  return -1;
}

void CinamaticManagerUi::OnFrame() {
  const float delta = GetTime().DeltaTime();
  std::vector<Run> ended;
  for (size_t i = 0; i < _runs.size();) {
    Run& run = _runs[i];
    run.waitLeft -= delta;
    bool over = false;
    // Waits are added to what is left, so a long frame catches up: 0.01 left and a delta of 0.12
    // give -0.11, and three letters bring it to 0.04.
    while (run.waitLeft <= 0) {
      const float wait = Step(run);
      if (wait < 0) {
        over = true;
        break;
      }
      run.waitLeft += wait;
    }
    if (over) {
      ended.push_back(std::move(run));
      // The next run slides into place i, so i stays as it is.
      _runs.erase(_runs.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // After the list is settled: an end callback may start the next cinematic.
  for (Run& run : ended) Finish(run);
}

void CinamaticManagerUi::Finish(Run& run) {
  if (WindowManagerUi* windows = WindowManagerUi::_Instance.TryGet()) {
    // Done before the callback, which can then choose a different window and have it last.
    windows->_CurrentWindow = WindowManagerUi::WindowTypeEnum::GameWindow;
  }
  run.end.Invoke();
}

VELMORA_REGISTER(CinamaticManagerUi);

}  // namespace Velmora

#include "velmora/progression/dialogue/cinamatic_box_trigger.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/progression/dialogue/cinamatic_manager_ui.h"
#include "velmora/progression/levels/level_completion.h"
#include "velmora/progression/screens/game_manager_ui.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {

void CinamaticBoxTrigger2D::Describe(TypeBuilder<CinamaticBoxTrigger2D>& t) {
  t.Needs("WindowManagerUi", "to open the dialogue window")
      .Needs("CinamaticManagerUi", "to show the conversation");
  t.Field("_CinamaticPart", &CinamaticBoxTrigger2D::_CinamaticPart)
      .Field("_OnCinamaticEnd", &CinamaticBoxTrigger2D::_OnCinamaticEnd);
}

void CinamaticBoxTrigger2D::OnTriggerEnter2D(Entity& other) {
  if (!IsPublishedHero(other)) return;
  using Window = WindowManagerUi::WindowTypeEnum;
  // Set before the cinematic starts, because one with no lines ends inside ShowCinamatic and
  // switches the window back there; the other order would leave the dialogue window up.
  WindowManagerUi::_Instance->_CurrentWindow = Window::DialogWindow;
  Callback<> end;
  end.Add(
      [this] {
        // The callback runs later, when the window manager may be gone, so its absence is
        // tolerated here.
        if (WindowManagerUi* windows = WindowManagerUi::_Instance.TryGet()) {
          windows->_CurrentWindow = Window::GameWindow;
        }
        _OnCinamaticEnd.Invoke();
      },
      this);
  CinamaticManagerUi::_Instance->ShowCinamatic(_CinamaticPart, end);
  GetEntity().SetActive(false);
}

void CinamaticBoxTrigger3D::Describe(TypeBuilder<CinamaticBoxTrigger3D>& t) {
  t.Needs("CinamaticManagerUi", "to show the conversation")
      .Needs("GameManagerUi", "to switch to the cinematic screen");
  t.Field("_CinamaticPart", &CinamaticBoxTrigger3D::_CinamaticPart)
      .Field("_OnCinamaticEnd", &CinamaticBoxTrigger3D::_OnCinamaticEnd);
}

void CinamaticBoxTrigger3D::OnTriggerEnter3D(Entity& other) {
  if (!IsPublishedHero(other)) return;
  CinamaticManagerUi& box = *CinamaticManagerUi::_Instance;
  // A second run would type into the same box over the first.
  if (_run != 0 && box.IsRunning(_run)) return;
  using State = GameManagerUi::GameManagerUiState;
  GameManagerUi::_Instance->SetGameState(State::CinamaticState);
  Callback<> end;
  end.Add(
      [this] {
        // Cleared before _OnCinamaticEnd is raised, so its listeners already find this trigger
        // free for a new run.
        _run = 0;
        if (GameManagerUi* screen = GameManagerUi::_Instance.TryGet()) {
          screen->SetGameState(State::GameState);
        }
        _OnCinamaticEnd.Invoke();
      },
      this);
  const int run = box.ShowCinamatic(_CinamaticPart, end);
  // A cinematic that ended inside the call has already run the callback, so its number is not
  // stored over the cleared value.
  if (box.IsRunning(run)) _run = run;
}

VELMORA_REGISTER(CinamaticBoxTrigger2D);
VELMORA_REGISTER(CinamaticBoxTrigger3D);

}  // namespace Velmora

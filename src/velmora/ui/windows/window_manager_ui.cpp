#include "velmora/ui/windows/window_manager_ui.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/files/design_rules.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

WorldInstance<WindowManagerUi> WindowManagerUi::_Instance;

void WindowManagerUi::WindowClass::Describe(TypeBuilder<WindowClass>& t) {
  t.Field("_WindowType", &WindowClass::_WindowType)
      .Field("_WindowObject", &WindowClass::_WindowObject);
}

void WindowManagerUi::Describe(TypeBuilder<WindowManagerUi>& t) {
  t.Field("_CurrentWindow", &WindowManagerUi::_CurrentWindow)
      .RunTime("_deltaWindow", &WindowManagerUi::_deltaWindow)
      .Field("_List", &WindowManagerUi::_List);
}

void WindowManagerUi::OnCreate() {
  // The check against this lets the registered manager pass; only a different one is removed.
  if (_Instance && _Instance.TryGet() != this) {
    GetWorld().Destroy(GetEntity());
    return;
  }
  _Instance = *this;
}

void WindowManagerUi::OnFrame() {
  if (_CurrentWindow == _deltaWindow) return;
  // An entry without its window is reported once and skipped; the others still switch.
  EntryFaults faults;
  for (size_t i = 0; i < _List.size(); ++i) {
    faults.Run("_List", i, [&] {
      const WindowClass& entry = _List[i];
      Entity& window = entry._WindowObject.Required("_WindowObject");
      if (entry._WindowType != _CurrentWindow) {
        window.SetActive(false);
      } else {
        Open(window);
      }
    });
  }
  _deltaWindow = _CurrentWindow;
  faults.Raise();
}

void WindowManagerUi::Open(Entity& window) {
  // Switched off first, so a window that is already active is activated afresh, and with the
  // opening scale in place.
  window.SetActive(false);
  window.GetTransform().SetLocalScale(kOpeningScale);
  window.SetActive(true);

  // Opening 3 of a window followed by opening 5 of the same one makes the stretch of 3 stop, while
  // openings of other windows leave it alone.
  const unsigned opening = ++_openings;
  const ObjectId id = Handle<Entity>(window).Id();
  bool known = false;
  for (auto& [windowId, latest] : _latestOpening) {
    if (windowId == id) {
      latest = opening;
      known = true;
    }
  }
  if (!known) _latestOpening.emplace_back(id, opening);

  // Each step moves from the scale the previous step left, so the stretch slows as it settles.
  Handle<Entity> target = window;
  Handle<WindowManagerUi> self = *this;
  auto current = [self, id, opening] {
    const WindowManagerUi* manager = self.TryGet();
    // With the manager gone nothing can reopen the window, so a running stretch may finish.
    return !manager || manager->IsLatestOpening(id, opening);
  };
  Wait stretch(GetWorld(), kOpenTime);
  stretch.OnWaitAction().Add(
      [stretch, target, current] {
        if (!current()) return;
        Transform& transform = target->GetTransform();
        // If Tang() were 0.1 and then 0.2, x would go from 0 to 0.1 and then to 0.1 + 0.9 * 0.2 =
        // 0.28, while y went from 2 to 1.9 and 1.72.
        transform.SetLocalScale(
            Math::Lerp(transform.LocalScale(), Vector3{1, 1, 1}, stretch.Tang()));
      },
      &window);
  // Sets the exact final scale, whatever the last step left.
  stretch.OnTimeOutAction().Add(
      [target, current] {
        if (current()) target->GetTransform().SetLocalScale({1, 1, 1});
      },
      &window);
}

bool WindowManagerUi::IsLatestOpening(ObjectId window, unsigned opening) const {
  for (const auto& [windowId, latest] : _latestOpening) {
    if (windowId == window) return latest == opening;
  }
  return true;
}

VELMORA_REGISTER(WindowManagerUi);

VELMORA_DESIGN_RULE(WindowManagerUi, [](const WindowManagerUi& manager, DesignReport& report) {
  for (size_t i = 0; i < manager._List.size(); ++i) {
    WarnUnset(report, manager, "_List[" + std::to_string(i) + "]._WindowObject",
              manager._List[i]._WindowObject, "the window manager faults at every switch");
  }
});

VELMORA_ENUM_NAMES(WindowManagerUi::WindowTypeEnum, None, SplashSceen, MainWindow, WorldWindow,
                   LevelWindow, GameWindow, LevelFaildWindow, DialogWindow, LevelCompleteWindow);
}  // namespace Velmora

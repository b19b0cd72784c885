#pragma once
// Shows one window of a fixed set at a time. Any component or button switches windows by writing
// the wanted type into _CurrentWindow; the next frame closes every other listed window at once and
// opens the wanted one with a half-second stretch from no width and double height. A scene
// singleton: a second manager destroys its own entity.
#include <utility>
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class WindowManagerUi : public Component {
  VELMORA_OBJECT(WindowManagerUi, Component)
  static void Describe(TypeBuilder<WindowManagerUi>& t);

 public:
  enum class WindowTypeEnum : int {
    None = 0,
    SplashSceen = 1,
    MainWindow = 2,
    WorldWindow = 3,
    LevelWindow = 4,
    GameWindow = 5,
    LevelFaildWindow = 6,
    DialogWindow = 7,
    LevelCompleteWindow = 8,
  };

  class WindowClass {
    VELMORA_RECORD(WindowClass)
    static void Describe(TypeBuilder<WindowClass>& t);

    WindowTypeEnum _WindowType = WindowTypeEnum::None;
    Handle<Entity> _WindowObject;  // the window's root
  };

  static WorldInstance<WindowManagerUi> _Instance;  // owned by the world

  WindowTypeEnum _CurrentWindow = WindowTypeEnum::MainWindow;  // the wanted window
  std::vector<WindowClass> _List;

  static constexpr float kOpenTime = 0.5f;
  static constexpr Vector3 kOpeningScale{0, 2, 0};

  WindowTypeEnum AppliedWindow() const { return _deltaWindow; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  WindowTypeEnum _deltaWindow = WindowTypeEnum::None;  // the window last applied
  // Counts openings, so a window reopened before its stretch ended follows only its newest one.
  unsigned _openings = 0;
  std::vector<std::pair<ObjectId, unsigned>> _latestOpening;  // per window entity

  void Open(Entity& window);
  bool IsLatestOpening(ObjectId window, unsigned opening) const;
};

}  // namespace Velmora

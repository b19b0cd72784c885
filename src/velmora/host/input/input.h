#pragma once
// The input state of the current frame: touches, mouse, keys and named axes. It is built only from
// the events pushed to it (the windowed player pumps SDL's events in; tests and recordings push
// their own), and the events pushed during a frame become the state at the next BeginFrame. So a
// recorded event stream replays exactly.
//
// Rules the state follows:
// - A key or mouse button pressed and released within one frame is both "down" and "up" in that
//   frame and not held afterwards. A key-down for a key already held is a repeat and ignored.
// - A touch is Began for exactly one frame and Ended or Canceled for exactly one frame: a finger
//   that goes down and up within one frame ends in the next frame, and a finger id that comes
//   back in the frame it ended begins in the next one.
// - With SetMouseAsTouch(true) the left mouse button is also the finger kMouseFingerId.
#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "velmora/host/input/axis.h"
#include "velmora/host/input/input_event.h"
#include "velmora/host/input/input_recording.h"
#include "velmora/host/input/key_code.h"
#include "velmora/host/input/touch.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class InputRecorder;

class Input : public WorldService {
 public:
  explicit Input(World& world);
  ~Input() override;

  int Priority() const override { return -100; }
  void BeginFrame() override;

  // ---- Events, taken in at the next BeginFrame in the order pushed.
  void Push(const InputEvent& event);
  void Feed(const std::vector<InputEvent>& frameEvents);

  // ---- Replay and recording
  // From now on, each frame also takes in the recording's events of its world frame number,
  // before the pushed ones.
  void Replay(InputRecording recording);
  bool Replaying() const { return replay_.has_value(); }
  // True once the world has passed the recording's last frame.
  bool ReplayFinished() const;
  // Writes every event taken in (replayed or pushed) with its frame to `path`; throws Fault when
  // the file cannot be made. Recording stops with StopRecording or when the world ends.
  void RecordTo(const std::string& path);
  void StopRecording();

  // ---- Touches, in the order they began.
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Throws IndexOutOfRange outside [0, TouchCount()).
  const Touch& GetTouch(int index) const;
  // The mouse's left button as a finger, for desktop play of touch games.
  void SetMouseAsTouch(bool on);
  bool MouseAsTouch() const { return mouseAsTouch_; }
  static constexpr int kMouseFingerId = 0;

  // ---- Mouse (buttons: see kMouseButtonCount; others read as never pressed)
  Vector2 MousePosition() const { return mousePosition_; }
  Vector2 MouseDelta() const { return mousePosition_ - previousMousePosition_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // How far the wheel turned this frame (y: away from the user).
  Vector2 MouseScroll() const { return scroll_; }

  // While taken, the pointer (mouse and touches) is a tool's over the game, the scene editor's or
  // the inspector's under it: the interface's event system leaves it alone, so no button of the
  // game is pressed through them.
  void SetPointerTaken(bool taken) { pointerTaken_ = taken; }
  bool PointerTaken() const { return pointerTaken_; }

  // ---- Keys
  bool GetKey(KeyCode key) const { return keysHeld_.count(key) > 0 && !Consumed(key); }
  bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) > 0 && !Consumed(key); }
  // Takes the key for this frame: whatever reads it after the call (later services, the game's
  // hooks) sees it neither down nor held until the next frame. One press, one taker: the tools
  // take what is typed into them, so an Escape that leaves an inspector field never reaches the
  // game, and a game that opens its pause window on Escape takes it so the player does not ask
  // to quit.
  void ConsumeKey(KeyCode key) {
    if (const int slot = ConsumedSlot(key); slot >= 0) consumed_.set(static_cast<size_t>(slot));
  }
  bool GetKeyUp(KeyCode key) const { return keysUp_.count(key) > 0; }
  bool AnyKey() const { return !keysHeld_.empty(); }

  // ---- Named axes and buttons. An unknown name reads as 0 / false and logs one warning.
  float GetAxis(const std::string& name);
  float GetAxisRaw(const std::string& name);
  bool GetButton(const std::string& name);
  bool GetButtonDown(const std::string& name);
  bool GetButtonUp(const std::string& name);
  // Adds an axis, or replaces the one of that name (its value starts again from 0).
  void DefineAxis(AxisDefinition axis);
  bool HasAxis(const std::string& name) const { return FindAxis(name) != nullptr; }

 private:
  struct Axis {
    AxisDefinition definition;
    float value = 0;
    float raw = 0;
  };
  struct ButtonState {
    bool held = false, down = false, up = false;
  };

  const Axis* FindAxis(const std::string& name) const;
  Axis* Lookup(const std::string& name);
  void StartTouchFrame(float delta);
  void Apply(const InputEvent& event);
  void ApplyFinger(const InputEvent& event);
  Touch* FindTouch(int finger);
  void UpdateAxes(float delta);

  std::vector<InputEvent> queued_;
  std::vector<InputEvent> deferred_;          // finger events held back so no phase is skipped
  std::vector<InputEvent> intake_, carried_;  // a frame's scratch lists, kept for their storage
  std::optional<InputRecording> replay_;
  std::unique_ptr<InputRecorder> recorder_;

  std::vector<Touch> touches_;
  std::set<int> deferredFingers_;  // fingers whose later events this frame wait too
  bool mouseAsTouch_ = false;
  bool mouseTouchLive_ = false;
  double lastTapTime_ = -1;
  Vector2 lastTapPosition_{0.f, 0.f};
  int lastTapCount_ = 0;

  Vector2 mousePosition_{0.f, 0.f};
  Vector2 previousMousePosition_{0.f, 0.f};
  Vector2 scroll_{0.f, 0.f};
  bool pointerTaken_ = false;
  std::array<ButtonState, kMouseButtonCount> mouse_{};
  std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
  // This frame's taken keys, one bit each (a tool typing takes a thousand codes a frame): the
  // ASCII codes, then those from 1000 on.
  static constexpr int kConsumedSlots = 128 + 128;
  static int ConsumedSlot(KeyCode key) {
    const int code = static_cast<int>(key);
    if (code >= 0 && code < 128) return code;
    if (code >= 1000 && code < 1128) return code - 1000 + 128;
    return -1;
  }
  bool Consumed(KeyCode key) const {
    const int slot = ConsumedSlot(key);
    return slot >= 0 && consumed_.test(static_cast<size_t>(slot));
  }
  std::bitset<kConsumedSlots> consumed_;

  std::vector<Axis> axes_;
  std::set<std::string> warnedAxes_;
};

}  // namespace Velmora

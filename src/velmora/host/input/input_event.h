#pragma once
// One raw input happening, as the windowed player (or a recording) hands it to Input::Push.
// Positions are pixels of the screen with the origin at the bottom left and y growing upwards.
#include "velmora/host/input/key_code.h"
#include "velmora/host/math/types.h"

namespace Velmora {

enum class InputEventKind {
  KeyDown,
  KeyUp,
  MouseMove,
  MouseDown,
  MouseUp,
  MouseWheel,  // position: how far the wheel turned, x to the right, y away from the user
  FingerDown,
  FingerMove,
  FingerUp,
  FingerCancel,
};

struct InputEvent {
  InputEventKind kind = InputEventKind::MouseMove;
  KeyCode key = KeyCode::None;  // key events
  int id = 0;                   // the mouse button, or the finger id
  Vector2 position{0.f, 0.f};   // mouse and finger events

  static InputEvent KeyDown(KeyCode key) { return {InputEventKind::KeyDown, key, 0, {}}; }
  static InputEvent KeyUp(KeyCode key) { return {InputEventKind::KeyUp, key, 0, {}}; }
  static InputEvent MouseMove(Vector2 p) {
    return {InputEventKind::MouseMove, KeyCode::None, 0, p};
  }
  static InputEvent MouseDown(int button, Vector2 p) {
    return {InputEventKind::MouseDown, KeyCode::None, button, p};
  }
  static InputEvent MouseUp(int button, Vector2 p) {
    return {InputEventKind::MouseUp, KeyCode::None, button, p};
  }
  static InputEvent MouseWheel(Vector2 amount) {
    return {InputEventKind::MouseWheel, KeyCode::None, 0, amount};
  }
  static InputEvent FingerDown(int finger, Vector2 p) {
    return {InputEventKind::FingerDown, KeyCode::None, finger, p};
  }
  static InputEvent FingerMove(int finger, Vector2 p) {
    return {InputEventKind::FingerMove, KeyCode::None, finger, p};
  }
  static InputEvent FingerUp(int finger, Vector2 p) {
    return {InputEventKind::FingerUp, KeyCode::None, finger, p};
  }
  static InputEvent FingerCancel(int finger, Vector2 p) {
    return {InputEventKind::FingerCancel, KeyCode::None, finger, p};
  }

  bool IsFinger() const { return kind >= InputEventKind::FingerDown; }
  bool operator==(const InputEvent& other) const {
    return kind == other.kind && key == other.key && id == other.id && position == other.position;
  }
};

}  // namespace Velmora

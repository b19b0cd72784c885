#include "velmora/host/input/backend/sdl_input.h"

#include <SDL.h>

#include <set>

namespace Velmora {

KeyCode KeyCodeFromSdl(int32_t sdl) {
  // Printable keys share their ASCII values with ours.
  if ((sdl >= SDLK_a && sdl <= SDLK_z) || (sdl >= SDLK_0 && sdl <= SDLK_9)) {
    return static_cast<KeyCode>(sdl);
  }
  // Keys outside those two ranges are mapped one by one, so a further key needs its own case here
  // before it can reach the game.
  switch (sdl) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_QUOTE:
      return KeyCode::Quote;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    case SDLK_SEMICOLON:
      return KeyCode::Semicolon;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_LEFTBRACKET:
      return KeyCode::LeftBracket;
    case SDLK_BACKSLASH:
      return KeyCode::Backslash;
    case SDLK_RIGHTBRACKET:
      return KeyCode::RightBracket;
    case SDLK_BACKQUOTE:
      return KeyCode::BackQuote;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_CAPSLOCK:
      return KeyCode::CapsLock;
    case SDLK_F1:
      return KeyCode::F1;
    case SDLK_F2:
      return KeyCode::F2;
    case SDLK_F3:
      return KeyCode::F3;
    case SDLK_F4:
      return KeyCode::F4;
    case SDLK_F5:
      return KeyCode::F5;
    case SDLK_F6:
      return KeyCode::F6;
    case SDLK_F7:
      return KeyCode::F7;
    case SDLK_F8:
      return KeyCode::F8;
    case SDLK_F9:
      return KeyCode::F9;
    case SDLK_F10:
      return KeyCode::F10;
    case SDLK_F11:
      return KeyCode::F11;
    case SDLK_F12:
      return KeyCode::F12;
    // Keypad digits get codes of their own, so a binding to the digit row does not react to them.
    case SDLK_KP_0:
      return KeyCode::Keypad0;
    case SDLK_KP_1:
      return KeyCode::Keypad1;
    case SDLK_KP_2:
      return KeyCode::Keypad2;
    case SDLK_KP_3:
      return KeyCode::Keypad3;
    case SDLK_KP_4:
      return KeyCode::Keypad4;
    case SDLK_KP_5:
      return KeyCode::Keypad5;
    case SDLK_KP_6:
      return KeyCode::Keypad6;
    case SDLK_KP_7:
      return KeyCode::Keypad7;
    case SDLK_KP_8:
      return KeyCode::Keypad8;
    case SDLK_KP_9:
      return KeyCode::Keypad9;
    case SDLK_KP_PERIOD:
      return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE:
      return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY:
      return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    // Translate drops the event when it gets None.
    default:
      return KeyCode::None;
  }
}

int MouseButtonFromSdl(int sdlButton) {
  // SDL counts the middle button as 2 and the right one as 3, while here right is 1 and middle is
  // 2, so subtracting one would swap them.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}

// A finger keeps its number for as long as it is in the map. Only a finger-down passes `begin` and
// may add an entry; for an unknown finger otherwise the result is -1.
int SdlInputTranslator::FingerFor(int64_t sdlFinger, bool begin) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  if (!begin) return -1;
  // The map is keyed by SDL's ids, so the numbers in use are gathered first and then searched
  // upwards from 0. With 0, 1 and 2 down and 1 lifted, the next finger gets 1.
  std::set<int> used;
  for (const auto& [sdl, ours] : fingers_) used.insert(ours);
  int id = 0;
  while (used.count(id)) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

void SdlInputTranslator::Translate(const SDL_Event& event, int width, int height,
                                   std::vector<InputEvent>& out) {
  const float h = static_cast<float>(height);
  // SDL counts pixel rows from the top: its bottom row, height - 1, is our row 0.
  auto mouseAt = [&](int x, int y) {
    return Vector2(static_cast<float>(x), h - 1.f - static_cast<float>(y));
  };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return;
      const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym);
      if (key == KeyCode::None) return;
      out.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      out.push_back(InputEvent::MouseMove(mouseAt(event.motion.x, event.motion.y)));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const int button = MouseButtonFromSdl(event.button.button);
      if (button < 0) return;
      const Vector2 p = mouseAt(event.button.x, event.button.y);
      out.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button, p)
                                                      : InputEvent::MouseUp(button, p));
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      out.push_back(InputEvent::MouseWheel(
          {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip}));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int64_t sdlFinger = static_cast<int64_t>(event.tfinger.fingerId);
      const int finger = FingerFor(sdlFinger, event.type == SDL_FINGERDOWN);
      if (finger < 0) return;
      const Vector2 p(event.tfinger.x * static_cast<float>(width), (1.f - event.tfinger.y) * h);
      if (event.type == SDL_FINGERDOWN) {
        out.push_back(InputEvent::FingerDown(finger, p));
      } else if (event.type == SDL_FINGERMOTION) {
        out.push_back(InputEvent::FingerMove(finger, p));
      } else {
        fingers_.erase(sdlFinger);
        out.push_back(InputEvent::FingerUp(finger, p));
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace Velmora

#include "velmora/host/input/backend/web_keys.h"

#include <cstring>
#include <string_view>

namespace Velmora {

KeyCode KeyCodeFromDomCode(const char* code) {
  const std::string_view name(code);
  // "KeyA".."KeyZ" and "Digit0".."Digit9" share the ASCII values of our letters and digits.
  if (name.size() == 4 && name.substr(0, 3) == "Key" && name[3] >= 'A' && name[3] <= 'Z') {
    return static_cast<KeyCode>(name[3] - 'A' + 'a');
  }
  if (name.size() == 6 && name.substr(0, 5) == "Digit" && name[5] >= '0' && name[5] <= '9') {
    return static_cast<KeyCode>(name[5]);
  }
  if (name.size() == 7 && name.substr(0, 6) == "Numpad" && name[6] >= '0' && name[6] <= '9') {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + (name[6] - '0'));
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
    const int n = name.size() == 2 ? name[1] - '0' : (name[1] - '0') * 10 + (name[2] - '0');
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  static constexpr struct {
    const char* dom;
    KeyCode key;
  } kNamed[] = {
      {"Backspace", KeyCode::Backspace},
      {"Tab", KeyCode::Tab},
      {"Enter", KeyCode::Return},
      {"Escape", KeyCode::Escape},
      {"Space", KeyCode::Space},
      {"Quote", KeyCode::Quote},
      {"Comma", KeyCode::Comma},
      {"Minus", KeyCode::Minus},
      {"Period", KeyCode::Period},
      {"Slash", KeyCode::Slash},
      {"Semicolon", KeyCode::Semicolon},
      {"Equal", KeyCode::Equals},
      {"BracketLeft", KeyCode::LeftBracket},
      {"Backslash", KeyCode::Backslash},
      {"BracketRight", KeyCode::RightBracket},
      {"Backquote", KeyCode::BackQuote},
      {"Delete", KeyCode::Delete},
      {"ArrowUp", KeyCode::UpArrow},
      {"ArrowDown", KeyCode::DownArrow},
      {"ArrowLeft", KeyCode::LeftArrow},
      {"ArrowRight", KeyCode::RightArrow},
      {"Insert", KeyCode::Insert},
      {"Home", KeyCode::Home},
      {"End", KeyCode::End},
      {"PageUp", KeyCode::PageUp},
      {"PageDown", KeyCode::PageDown},
      {"ShiftLeft", KeyCode::LeftShift},
      {"ShiftRight", KeyCode::RightShift},
      {"ControlLeft", KeyCode::LeftControl},
      {"ControlRight", KeyCode::RightControl},
      {"AltLeft", KeyCode::LeftAlt},
      {"AltRight", KeyCode::RightAlt},
      {"CapsLock", KeyCode::CapsLock},
      {"NumpadDecimal", KeyCode::KeypadPeriod},
      {"NumpadDivide", KeyCode::KeypadDivide},
      {"NumpadMultiply", KeyCode::KeypadMultiply},
      {"NumpadSubtract", KeyCode::KeypadMinus},
      {"NumpadAdd", KeyCode::KeypadPlus},
      {"NumpadEnter", KeyCode::KeypadEnter},
  };
  for (const auto& named : kNamed) {
    if (name == named.dom) return named.key;
  }
  return KeyCode::None;
}

int MouseButtonFromDom(int button) {
  switch (button) {
    case 0:
      return 0;
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
    case 4:
      return button;
    default:
      return -1;
  }
}

}  // namespace Velmora

#pragma once
// Keys as the game names them. Printable keys carry their ASCII value (letters in lower case), the
// others numbers of our own from 1000 on; scene files store the number, so values never change.
// The mapping from SDL's key codes lives in sdl_input.cpp, so no header here needs SDL.
#include <string>
#include <string_view>

namespace Velmora {

// clang-format off
#define VELMORA_KEY_CODES(KEY) \
  KEY(None, 0) KEY(Backspace, 8) KEY(Tab, 9) KEY(Return, 13) KEY(Escape, 27) KEY(Space, 32) \
  KEY(Quote, 39) KEY(Comma, 44) KEY(Minus, 45) KEY(Period, 46) KEY(Slash, 47) KEY(Alpha0, 48) \
  KEY(Alpha1, 49) KEY(Alpha2, 50) KEY(Alpha3, 51) KEY(Alpha4, 52) KEY(Alpha5, 53) \
  KEY(Alpha6, 54) KEY(Alpha7, 55) KEY(Alpha8, 56) KEY(Alpha9, 57) KEY(Semicolon, 59) \
  KEY(Equals, 61) KEY(LeftBracket, 91) KEY(Backslash, 92) KEY(RightBracket, 93) \
  KEY(BackQuote, 96) KEY(A, 97) KEY(B, 98) KEY(C, 99) KEY(D, 100) KEY(E, 101) KEY(F, 102) \
  KEY(G, 103) KEY(H, 104) KEY(I, 105) KEY(J, 106) KEY(K, 107) KEY(L, 108) KEY(M, 109) \
  KEY(N, 110) KEY(O, 111) KEY(P, 112) KEY(Q, 113) KEY(R, 114) KEY(S, 115) KEY(T, 116) \
  KEY(U, 117) KEY(V, 118) KEY(W, 119) KEY(X, 120) KEY(Y, 121) KEY(Z, 122) KEY(Delete, 127) \
  KEY(UpArrow, 1000) KEY(DownArrow, 1001) KEY(LeftArrow, 1002) KEY(RightArrow, 1003) \
  KEY(Insert, 1004) KEY(Home, 1005) KEY(End, 1006) KEY(PageUp, 1007) KEY(PageDown, 1008) \
  KEY(LeftShift, 1010) KEY(RightShift, 1011) KEY(LeftControl, 1012) KEY(RightControl, 1013) \
  KEY(LeftAlt, 1014) KEY(RightAlt, 1015) KEY(CapsLock, 1016) KEY(F1, 1020) KEY(F2, 1021) \
  KEY(F3, 1022) KEY(F4, 1023) KEY(F5, 1024) KEY(F6, 1025) KEY(F7, 1026) KEY(F8, 1027) \
  KEY(F9, 1028) KEY(F10, 1029) KEY(F11, 1030) KEY(F12, 1031) KEY(Keypad0, 1040) \
  KEY(Keypad1, 1041) KEY(Keypad2, 1042) KEY(Keypad3, 1043) KEY(Keypad4, 1044) KEY(Keypad5, 1045) \
  KEY(Keypad6, 1046) KEY(Keypad7, 1047) KEY(Keypad8, 1048) KEY(Keypad9, 1049) \
  KEY(KeypadPeriod, 1050) KEY(KeypadDivide, 1051) KEY(KeypadMultiply, 1052) \
  KEY(KeypadMinus, 1053) KEY(KeypadPlus, 1054) KEY(KeypadEnter, 1055)
// clang-format on

enum class KeyCode : int {
#define VELMORA_KEY_ENUM(name, value) name = value,
  VELMORA_KEY_CODES(VELMORA_KEY_ENUM)
#undef VELMORA_KEY_ENUM
};

// "Space", "A", "LeftArrow"...; "None" for values outside the list.
const char* KeyCodeName(KeyCode key);
// The key of that name (exact, as KeyCodeName writes it), or KeyCode::None.
KeyCode KeyCodeFromName(std::string_view name);

// Mouse buttons: 0 left, 1 right, 2 middle, 3 and 4 the side buttons.
inline constexpr int kMouseButtonCount = 5;

}  // namespace Velmora

#pragma once
// The browser's names for keys (KeyboardEvent.code: "KeyA", "ArrowUp", "F5") and mouse buttons to
// Velmora's. Internal to the browser's window.
#include "velmora/host/input/key_code.h"

namespace Velmora {

// KeyCode::None for keys the game has no name for.
KeyCode KeyCodeFromDomCode(const char* code);
// The DOM's button numbers (0 left, 1 middle, 2 right, 3 back, 4 forward) to ours; -1 for others.
int MouseButtonFromDom(int button);

}  // namespace Velmora

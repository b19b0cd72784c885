#pragma once
// Turns SDL's events into Velmora input events for the windowed player. SDL itself stays in the
// .cpp: this header only forward-declares its event union.
#include <cstdint>
#include <map>
#include <vector>

#include "velmora/host/input/input_event.h"
#include "velmora/host/input/key_code.h"

union SDL_Event;

namespace Velmora {

// KeyCode::None for keys the game has no name for.
KeyCode KeyCodeFromSdl(int32_t sdlKeycode);
// SDL's 1-based button numbers (left, middle, right, x1, x2) to ours; -1 for others.
int MouseButtonFromSdl(int sdlButton);

class SdlInputTranslator {
 public:
  // Appends what one SDL event means to `out`. `width` and `height` are the screen's pixel size:
  // y is flipped to grow upwards and finger positions (0..1 in SDL) become pixels. Key repeats,
  // mouse events SDL synthesises from touches, and events of other kinds add nothing.
  void Translate(const SDL_Event& event, int width, int height, std::vector<InputEvent>& out);

 private:
  // SDL's finger ids are large and arbitrary; the game sees small ones, the lowest free first.
  int FingerFor(int64_t sdlFinger, bool begin);
  std::map<int64_t, int> fingers_;
};

}  // namespace Velmora

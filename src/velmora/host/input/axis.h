#pragma once
// A named input axis: keys that push it to -1 and +1, smoothed towards the keys' value. The
// positive keys also make it a named button ("Jump", "Submit", ...).
#include <string>
#include <vector>

#include "velmora/host/input/key_code.h"

namespace Velmora {

struct AxisDefinition {
  std::string name;
  KeyCode negative = KeyCode::None;
  KeyCode positive = KeyCode::None;
  KeyCode altNegative = KeyCode::None;
  KeyCode altPositive = KeyCode::None;
  float sensitivity = 3;  // units per second towards the keys' value while a key is held
  float gravity = 3;      // units per second back to 0 while no key is held
  bool snap = true;       // pressing the opposite direction starts from 0, not from the far side
  bool invert = false;
};

// "Horizontal" (arrows, A/D), "Vertical" (arrows, S/W), "Jump" (Space), "Submit" (Return, keypad
// Enter), "Cancel" (Escape), with the usual desktop smoothing.
std::vector<AxisDefinition> DefaultAxes();

}  // namespace Velmora

#include "velmora/host/input/axis.h"

namespace Velmora {

std::vector<AxisDefinition> DefaultAxes() {
  // Buttons react within a frame; the two steering axes take a third of a second to reach 1.
  constexpr float kInstant = 1000;
  return {
      {"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D, 3, 3, true},
      {"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W, 3, 3, true},
      {"Jump", KeyCode::None, KeyCode::Space, KeyCode::None, KeyCode::None, kInstant, kInstant,
       false},
      {"Submit", KeyCode::None, KeyCode::Return, KeyCode::None, KeyCode::KeypadEnter, kInstant,
       kInstant, false},
      {"Cancel", KeyCode::None, KeyCode::Escape, KeyCode::None, KeyCode::None, kInstant, kInstant,
       false},
  };
}

}  // namespace Velmora

#pragma once
// The input hub: five joystick slots and five button slots, each the sum of a touch source and a
// desktop source. Touch controls and desktop test controls write their own lists; heroes and skill
// buttons read the merged ones. A keep-alive manager: the first hub serves for the whole game.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class EasyInputManager : public Component {
  VELMORA_OBJECT(EasyInputManager, Component)
  static void Describe(TypeBuilder<EasyInputManager>& t);

  static constexpr int kSlotCount = 5;
  static WorldInstance<EasyInputManager> _Instance;  // owned by the world

  // Five entries each, rebuilt as zeros at creation whatever scene data gave; never resized.
  std::vector<Vector3> _Joysticks;
  std::vector<float> _Buttons;
  std::vector<Vector3> _PcJoystick;
  std::vector<float> _PcButtons;
  std::vector<Vector3> _MobileJoystick;
  std::vector<float> _MobileButtons;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace Velmora

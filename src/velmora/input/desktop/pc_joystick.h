#pragma once
// The desktop side of the input hub, inside the development editor only: PcJoystick writes the
// "Horizontal" and "Vertical" axes into its joystick slot (and zeros it when switched on or off),
// PcMouseButton sets its button slot to 1 when the mouse button goes down and 0 when it comes up.
// Both do nothing without the hub; slots lie in 0 to 4.
#include "velmora/host/scene/component.h"

namespace Velmora {

class PcJoystick : public Component {
  VELMORA_OBJECT(PcJoystick, Component)
  static void Describe(TypeBuilder<PcJoystick>& t);

 public:
  int JoystickIndex = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void Write(float x, float y);
};

class PcMouseButton : public Component {
  VELMORA_OBJECT(PcMouseButton, Component)
  static void Describe(TypeBuilder<PcMouseButton>& t);

 public:
  int ButtonIndex = 0;
  int MouseButtonIndex = 0;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

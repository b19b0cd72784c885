#pragma once
// Hands the "Horizontal" and "Vertical" axes every frame to an IArrowKeyInput on the same entity,
// and, inside the development editor only, the held primary mouse button and the pointer position
// to an IMouseDownHold and an IMousePosition there. They are looked up once, in the create hook.
#include "velmora/host/scene/component.h"
#include "velmora/input/desktop/desktop_interfaces.h"

namespace Velmora {

class ArrowKeyInput : public Component {
  VELMORA_OBJECT(ArrowKeyInput, Component)
  static void Describe(TypeBuilder<ArrowKeyInput>&) {}

 public:
  IArrowKeyInput* Receiver() const { return _arrowKeyInput; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  IArrowKeyInput* _arrowKeyInput = nullptr;  // on this entity, so it lives as long as we do
};

class MouseInput : public Component {
  VELMORA_OBJECT(MouseInput, Component)
  static void Describe(TypeBuilder<MouseInput>&) {}

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  IMouseDownHold* _mouseDownHold = nullptr;
  IMousePosition* _mousePosition = nullptr;
};

}  // namespace Velmora

#pragma once
// Reads a named host axis into a shared value, easing towards it at Sensitive while the axis is
// off zero and back to zero at Gravity, and raises AxisDownEvent when the value rises above 0.5
// and AxisReleaseEvent when it falls below again (positive values only). It writes every frame.
#include <string>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/input/key_code.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class AxisInput : public Component {
  VELMORA_OBJECT(AxisInput, Component)
  static void Describe(TypeBuilder<AxisInput>& t);

 public:
  static constexpr float kEventLevel = 0.5f;

  std::string InputName;
  FloatReference Value;
  FloatReference Sensitive;
  FloatReference Gravity;
  BoundEvent<> AxisDownEvent;
  BoundEvent<> AxisReleaseEvent;

  bool EventSent() const { return _IsSendEvent; }

 protected:
  void OnFrame() override;

 private:
  bool _IsSendEvent = false;
};

// Raises OnKeyDown on the frame Key goes down, then OnKeyUp on the frame it comes up.
class KeyEvents : public Component {
  VELMORA_OBJECT(KeyEvents, Component)
  static void Describe(TypeBuilder<KeyEvents>& t);

 public:
  KeyCode Key = KeyCode::None;
  BoundEvent<> OnKeyDown;
  BoundEvent<> OnKeyUp;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

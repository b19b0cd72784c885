#include "velmora/input/desktop/axis_input.h"

#include "velmora/host/core/time.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(AxisInput);
VELMORA_REGISTER(KeyEvents);

void AxisInput::Describe(TypeBuilder<AxisInput>& t) {
  t.Field("InputName", &AxisInput::InputName)
      .Field("Value", &AxisInput::Value)
      .Field("Sensitive", &AxisInput::Sensitive)
      .Field("Gravity", &AxisInput::Gravity)
      .RunTime("_IsSendEvent", &AxisInput::_IsSendEvent)
      .Field("AxisDownEvent", &AxisInput::AxisDownEvent)
      .Field("AxisReleaseEvent", &AxisInput::AxisReleaseEvent);
}

void AxisInput::OnFrame() {
  const float a = GetWorld().GetService<Input>().GetAxis(InputName);
  const float dt = GetTime().DeltaTime();
  const float rate = a != 0 ? Sensitive.Value() : Gravity.Value();
  Value.SetValue(Math::Lerp(Value.Value(), a, dt * rate));
  const float value = Value.Value();
  if (!_IsSendEvent && value > kEventLevel) {
    _IsSendEvent = true;
    AxisDownEvent.Invoke();
  } else if (_IsSendEvent && value < kEventLevel) {
    _IsSendEvent = false;
    AxisReleaseEvent.Invoke();
  }
}

void KeyEvents::Describe(TypeBuilder<KeyEvents>& t) {
  t.Field("Key", &KeyEvents::Key)
      .Field("OnKeyDown", &KeyEvents::OnKeyDown)
      .Field("OnKeyUp", &KeyEvents::OnKeyUp);
}

void KeyEvents::OnFrame() {
  const Input& input = GetWorld().GetService<Input>();
  if (input.GetKeyDown(Key)) OnKeyDown.Invoke();
  if (input.GetKeyUp(Key)) OnKeyUp.Invoke();
}

}  // namespace Velmora

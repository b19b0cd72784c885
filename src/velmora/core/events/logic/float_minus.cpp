/*
 * Joins a subtraction to the inherited action list and also offers it as an operation.
 */
#include "velmora/core/events/logic/float_minus.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void FloatMinus::Describe(TypeBuilder<FloatMinus>& t) {
  t.Field("_Float1", &FloatMinus::_Float1)
      .Field("_Float2", &FloatMinus::_Float2)
      .Field("_Result", &FloatMinus::_Result)
      .RunTime("_Update", &FloatMinus::_Update);
  t.Operation("_Minus", &FloatMinus::_Minus);
}

void FloatMinus::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &FloatMinus::_Minus);
}

void FloatMinus::OnFrame() {
  // The frame is not passed on to CommenEvents, and it subtracts only while _Update is true.
  if (_Update) _Minus();
}

void FloatMinus::_Minus() {
  const float one = _Float1.Value();
  const float two = _Float2.Value();
  // The order of the inputs matters and the result is not clamped: 2 and 5 give -3.
  _Result.SetValue(one - two);
}

VELMORA_REGISTER(FloatMinus);

}  // namespace Velmora

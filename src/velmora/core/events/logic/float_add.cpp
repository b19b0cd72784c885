/*
 * Joins an addition to the inherited action list, with a per-frame path that stays idle while
 * _Update is false.
 */
#include "velmora/core/events/logic/float_add.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void FloatAdd::Describe(TypeBuilder<FloatAdd>& t) {
  t.Field("_Float1", &FloatAdd::_Float1)
      .Field("_Float2", &FloatAdd::_Float2)
      .Field("_Result", &FloatAdd::_Result)
      .RunTime("_Update", &FloatAdd::_Update);
  t.Operation("_Add", &FloatAdd::_Add);
}

void FloatAdd::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &FloatAdd::_Add);
}

void FloatAdd::OnFrame() {
  if (_Update) _Add();
}

void FloatAdd::_Add() {
  // Both inputs are read before the write. If _Result shares its value with _Float1, 2 and 3 leave
  // 5 there, and the next run gives 8.
  const float one = _Float1.Value();
  const float two = _Float2.Value();
  _Result.SetValue(one + two);
}

VELMORA_REGISTER(FloatAdd);

}  // namespace Velmora

/*
 * Joins a three-way comparison of whole numbers to the inherited action list, with one bound event
 * for each outcome.
 */
#include "velmora/core/events/logic/int_operator.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void IntOperator::Describe(TypeBuilder<IntOperator>& t) {
  t.Field("_ValueOne", &IntOperator::_ValueOne)
      .Field("_ValueTwo", &IntOperator::_ValueTwo)
      .Field("OnEqual", &IntOperator::OnEqual)
      .Field("OnBiggerThenValueOne", &IntOperator::OnBiggerThenValueOne)
      .Field("OnSmallThenValueOne", &IntOperator::OnSmallThenValueOne);
  t.Operation("Compare", &IntOperator::Compare);
}

void IntOperator::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &IntOperator::Compare);
}

void IntOperator::Compare() {
  if (_ValueOne.Value() == _ValueTwo.Value()) OnEqual.Invoke();
  // Sees what an OnEqual listener changed: 4 and 4 raise OnEqual, and if that listener sets the
  // second to 5, this event follows in the same call.
  if (_ValueOne.Value() < _ValueTwo.Value()) OnBiggerThenValueOne.Invoke();
  if (_ValueOne.Value() > _ValueTwo.Value()) OnSmallThenValueOne.Invoke();
}

VELMORA_REGISTER(IntOperator);

}  // namespace Velmora

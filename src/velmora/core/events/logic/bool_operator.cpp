/*
 * Joins a comparison of two flags to the action list inherited from CommenEvents, and answers
 * through bound events.
 */
#include "velmora/core/events/logic/bool_operator.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void BoolOperator::Describe(TypeBuilder<BoolOperator>& t) {
  t.Field("_ValueOne", &BoolOperator::_ValueOne)
      .Field("_ValueTwo", &BoolOperator::_ValueTwo)
      .Field("OnEqual", &BoolOperator::OnEqual)
      .Field("OnNotEqual", &BoolOperator::OnNotEqual);
  t.Operation("Compare", &BoolOperator::Compare);
}

void BoolOperator::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &BoolOperator::Compare);
}

void BoolOperator::Compare() {
  if (_ValueOne.Value() == _ValueTwo.Value()) OnEqual.Invoke();
  // A second test, not an else: if both are true and an OnEqual listener sets one to false,
  // OnNotEqual is raised in the same call.
  if (_ValueOne.Value() != _ValueTwo.Value()) OnNotEqual.Invoke();
}

VELMORA_REGISTER(BoolOperator);

}  // namespace Velmora

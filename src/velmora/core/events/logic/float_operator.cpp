/*
 * Joins a three-way comparison of floats to the inherited action list, with one bound event for
 * each outcome.
 */
#include "velmora/core/events/logic/float_operator.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void FloatOperator::Describe(TypeBuilder<FloatOperator>& t) {
  t.Field("_ValueOne", &FloatOperator::_ValueOne)
      .Field("_ValueTwo", &FloatOperator::_ValueTwo)
      .Field("OnEqual", &FloatOperator::OnEqual)
      .Field("OnBiggerThenValueOne", &FloatOperator::OnBiggerThenValueOne)
      .Field("OnSmallThenValueOne", &FloatOperator::OnSmallThenValueOne);
  t.Operation("Compare", &FloatOperator::Compare);
}

void FloatOperator::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &FloatOperator::Compare);
}

void FloatOperator::Compare() {
  // Equality is exact, so values a rounding error apart count as bigger or smaller. If either
  // value is NaN, all three tests are false and no event is raised.
  if (_ValueOne.Value() == _ValueTwo.Value()) OnEqual.Invoke();
  if (_ValueOne.Value() < _ValueTwo.Value()) OnBiggerThenValueOne.Invoke();
  if (_ValueOne.Value() > _ValueTwo.Value()) OnSmallThenValueOne.Invoke();
}

VELMORA_REGISTER(FloatOperator);

}  // namespace Velmora

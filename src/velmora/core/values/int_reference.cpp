/*
 * Reads and writes an integer kept either in the reference itself or in a shared IntVariable.
 * IsConstant picks the side for both directions, so a written value is the one read back.
 */
#include "velmora/core/values/int_reference.h"

#include "velmora/core/values/int_variable.h"

namespace Velmora {

void IntReference::Describe(TypeBuilder<IntReference>& t) {
  t.Field("IsConstant", &IntReference::IsConstant)
      .Field("Constance", &IntReference::Constance)
      .Field("Variable", &IntReference::Variable)
      .Short("IsConstant", 1, "Constance", 0, "Variable");
}

int IntReference::Value() const {
  if (IsConstant) return Constance;
  // A null Variable matters only here; a constant reference never looks at it.
  if (!Variable) throw MissingReference("IntVariable");
  return Variable->Value;
}

void IntReference::SetValue(int value) {
  if (IsConstant) {
    Constance = value;
    return;
  }
  if (!Variable) throw MissingReference("IntVariable");
  Variable->Value = value;
}

}  // namespace Velmora

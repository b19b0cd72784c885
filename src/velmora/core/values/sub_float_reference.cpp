/*
 * Resolves a float from the reference itself or from a FloatVariable, with Type as the switch. In
 * variable mode a read takes the asset's GetSet result, but a write goes straight to its Value
 * field.
 */
#include "velmora/core/values/sub_float_reference.h"

#include "velmora/core/values/float_variable.h"

namespace Velmora {

void SubFloatReference::Describe(TypeBuilder<SubFloatReference>& t) {
  t.Field("Type", &SubFloatReference::Type)
      .Field("Constance", &SubFloatReference::Constance)
      .Field("Variable", &SubFloatReference::Variable)
      .Short("Type", 1, "Constance", 0, "Variable");
}

float SubFloatReference::Value() const {
  if (Type) return Constance;
  if (!Variable) throw MissingReference("FloatVariable");
  return Variable->GetSet();
}

void SubFloatReference::SetValue(float value) {
  if (Type) {
    Constance = value;
    return;
  }
  if (!Variable) throw MissingReference("FloatVariable");
  // Bypasses GetSet, so a later Value() need not return the number written here.
  Variable->Value = value;
}

}  // namespace Velmora

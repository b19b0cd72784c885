/*
 * Reads and writes a flag through one switch, IsConstant, so a write lands where the next read
 * looks. Asset mode throws when no asset is set.
 */
#include "velmora/core/values/bool_reference.h"

#include "velmora/core/values/bool_variable.h"

namespace Velmora {

void BoolReference::Describe(TypeBuilder<BoolReference>& t) {
  t.Field("IsConstant", &BoolReference::IsConstant)
      .Field("Constance", &BoolReference::Constance)
      .Field("Variable", &BoolReference::Variable)
      .Short("IsConstant", 1, "Constance", 0, "Variable");
}

bool BoolReference::Value() const {
  if (IsConstant) return Constance;
  if (!Variable) throw MissingReference("BoolVariable");
  return Variable->Value;
}

// In asset mode the new flag reaches every reference that shares the asset.
void BoolReference::SetValue(bool value) {
  if (IsConstant) {
    Constance = value;
    return;
  }
  if (!Variable) throw MissingReference("BoolVariable");
  Variable->Value = value;
}

}  // namespace Velmora

/*
 * Resolves a text from the reference itself or from a StringVariable. In variable mode a read goes
 * through the asset's GetSet, which may pick a list entry, while a write changes only the asset's
 * stored Value.
 */
#include "velmora/core/values/string_reference.h"

#include "velmora/core/values/string_variable.h"

namespace Velmora {

void StringReference::Describe(TypeBuilder<StringReference>& t) {
  t.Field("IsConstant", &StringReference::IsConstant)
      .Field("Constance", &StringReference::Constance)
      .Field("Variable", &StringReference::Variable)
      .Short("IsConstant", 1, "Constance", 0, "Variable");
}

const std::string& StringReference::Value() const {
  if (IsConstant) return Constance;
  if (!Variable) throw MissingReference("StringVariable");
  return Variable->GetSet();
}

void StringReference::SetValue(std::string value) {
  if (IsConstant) {
    Constance = std::move(value);
    return;
  }
  if (!Variable) throw MissingReference("StringVariable");
  // Value() returns this text only while the asset's Type_ is FromValue.
  Variable->Value = std::move(value);
}

}  // namespace Velmora

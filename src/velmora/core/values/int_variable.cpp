/*
 * Exposes the integer asset to reflection, with Value as a field and setting and adding as named
 * operations.
 */
#include "velmora/core/values/int_variable.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void IntVariable::Describe(TypeBuilder<IntVariable>& t) {
  t.Field("Value", &IntVariable::Value);
  t.Operation("SetValue", &IntVariable::SetValue).Operation("AddValue", &IntVariable::AddValue);
}

VELMORA_REGISTER(IntVariable);

}  // namespace Velmora

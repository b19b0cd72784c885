/*
 * Describes the stored flag as the field "Value" and registers the asset type.
 */
#include "velmora/core/values/bool_variable.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void BoolVariable::Describe(TypeBuilder<BoolVariable>& t) {
  t.Field("Value", &BoolVariable::Value);
}

VELMORA_REGISTER(BoolVariable);

}  // namespace Velmora

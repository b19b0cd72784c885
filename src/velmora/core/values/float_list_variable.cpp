/*
 * Describes the text and the list of number references, whose entries each keep their own mode,
 * and registers the asset type.
 */
#include "velmora/core/values/float_list_variable.h"

#include "velmora/core/values/float_variable.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void FloatListVariable::Describe(TypeBuilder<FloatListVariable>& t) {
  t.Field("Description", &FloatListVariable::Description).Field("Value", &FloatListVariable::Value);
}

VELMORA_REGISTER(FloatListVariable);

}  // namespace Velmora

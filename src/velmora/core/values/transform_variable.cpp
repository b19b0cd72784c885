/*
 * Registers the transform asset with reflection and describes its single field, a handle to the
 * entity it names.
 */
#include "velmora/core/values/transform_variable.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void TransformVariable::Describe(TypeBuilder<TransformVariable>& t) {
  t.Field("Value", &TransformVariable::Value);
}

VELMORA_REGISTER(TransformVariable);

}  // namespace Velmora

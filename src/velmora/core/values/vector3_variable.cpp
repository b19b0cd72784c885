/*
 * Exposes the vector asset to reflection, with Value as a field and the reset to zero as an
 * operation.
 */
#include "velmora/core/values/vector3_variable.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void Vector3Variable::Describe(TypeBuilder<Vector3Variable>& t) {
  t.Field("Value", &Vector3Variable::Value);
  t.Operation("SetValueZero", &Vector3Variable::SetValueZero);
}

VELMORA_REGISTER(Vector3Variable);

}  // namespace Velmora

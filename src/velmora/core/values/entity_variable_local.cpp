/*
 * Describes the label and the published entity reference, and registers the component type that
 * local-mode references read through.
 */
#include "velmora/core/values/entity_variable_local.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void EntityVariableLocal::Describe(TypeBuilder<EntityVariableLocal>& t) {
  t.Field("_Name", &EntityVariableLocal::_Name).Field("_Object", &EntityVariableLocal::_Object);
}

VELMORA_REGISTER(EntityVariableLocal);

}  // namespace Velmora

/*
 * Describes the list of entity handles as the field "Value" and registers the asset type holding
 * it.
 */
#include "velmora/core/values/entity_list_variable.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void EntityListVariable::Describe(TypeBuilder<EntityListVariable>& t) {
  t.Field("Value", &EntityListVariable::Value);
}

VELMORA_REGISTER(EntityListVariable);

}  // namespace Velmora

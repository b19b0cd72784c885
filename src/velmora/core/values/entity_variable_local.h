#pragma once
// Publishes an entity to references on other components: a reference in local mode reads whatever
// entity this component's own reference currently yields.
#include <string>

#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/entity_variable_local_base.h"

namespace Velmora {

class EntityVariableLocal : public EntityVariableLocalBase {
  VELMORA_OBJECT(EntityVariableLocal, EntityVariableLocalBase)
  static void Describe(TypeBuilder<EntityVariableLocal>& t);

 public:
  std::string _Name;  // a designer label
  EntityReference _Object;

  Handle<Entity> Value() const override { return _Object.Value(); }
  void SetValue(Handle<Entity> value) override { _Object.SetValue(value); }
};

}  // namespace Velmora

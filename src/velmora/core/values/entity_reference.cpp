#include "velmora/core/values/entity_reference.h"

#include "velmora/core/values/entity_variable.h"
#include "velmora/core/values/value_reading.h"

namespace Velmora {

void EntityReference::Describe(TypeBuilder<EntityReference>& t) {
  t.Field("Mode", &EntityReference::Mode)
      .Field("Constance", &EntityReference::Constance)
      .Field("Variable", &EntityReference::Variable)
      .Field("LocalVariable", &EntityReference::LocalVariable)
      .Short("Mode", 0, "Constance", 1, "Variable");
}

Handle<Entity> EntityReference::Value() const {
  // An asset counts its own hop; a local variable component is reached through this level.
  ValueReading::DepthGuard guard("EntityReference",
                                 Mode >= 2 ? ValueReading::DepthGuard::Level::Hop
                                           : ValueReading::DepthGuard::Level::WithinObject);
  if (Mode == 0) return Constance;
  if (Mode == 1) {
    if (!Variable) throw MissingReference("EntityVariable");
    return Variable->GetSet();
  }
  return LocalVariable->Value();
}

void EntityReference::SetValue(Handle<Entity> value) {
  // An asset counts its own hop; a local variable component is reached through this level.
  ValueReading::DepthGuard guard("EntityReference",
                                 Mode >= 2 ? ValueReading::DepthGuard::Level::Hop
                                           : ValueReading::DepthGuard::Level::WithinObject);
  if (Mode == 0) {
    Constance = value;
  } else if (Mode == 1) {
    if (!Variable) throw MissingReference("EntityVariable");
    Variable->Value = value;
  } else {
    LocalVariable->SetValue(value);
  }
}

}  // namespace Velmora

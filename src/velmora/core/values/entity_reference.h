#pragma once
// A designer reference to a scene entity: a constant, an EntityVariable asset, or whatever entity
// an EntityVariableLocal component names (which may itself point further along such components).
#include <memory>

#include "velmora/core/values/entity_variable_local_base.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class EntityVariable;

class EntityReference {
  VELMORA_RECORD(EntityReference)
  static void Describe(TypeBuilder<EntityReference>& t);

  int Mode = 0;  // 0: Constance; 1: the asset Variable; other: LocalVariable's own reference
  Handle<Entity> Constance;
  std::shared_ptr<EntityVariable> Variable;
  // An EntityVariableLocal.
  Handle<EntityVariableLocalBase> LocalVariable;

  EntityReference() = default;
  explicit EntityReference(Handle<Entity> constant) : Constance(constant) {}

  // May be an empty handle (no entity); reading through it is the caller's missing reference.
  Handle<Entity> Value() const;
  // Mode 0 sets Constance, mode 1 the asset's stored Value, other modes write through
  // LocalVariable.
  void SetValue(Handle<Entity> value);
};

}  // namespace Velmora

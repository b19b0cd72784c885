#pragma once
// What an EntityReference in local mode reads through. EntityVariableLocal is the one component of
// this kind; the base exists so a reference can name that component type while the component itself
// holds a reference by value.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class EntityVariableLocalBase : public Component {
  VELMORA_OBJECT(EntityVariableLocalBase, Component)

 public:
  virtual Handle<Entity> Value() const = 0;
  virtual void SetValue(Handle<Entity> value) = 0;
};

}  // namespace Velmora

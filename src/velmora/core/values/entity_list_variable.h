#pragma once
// A shared list of scene entities.
#include <vector>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class EntityListVariable : public DataAsset {
  VELMORA_OBJECT(EntityListVariable, DataAsset)
  static void Describe(TypeBuilder<EntityListVariable>& t);

  std::vector<Handle<Entity>> Value;
};

}  // namespace Velmora

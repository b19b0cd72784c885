#pragma once
// One pool: every copy made for one template name, the copy handed out longest ago first.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class poolType {
  VELMORA_RECORD(poolType)
  static void Describe(TypeBuilder<poolType>& t);

  std::vector<Handle<Entity>> _list;
};

}  // namespace Velmora

#pragma once
// A shared transform asset: the entity whose transform it names.
#include "velmora/host/assets/data_asset.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class TransformVariable : public DataAsset {
  VELMORA_OBJECT(TransformVariable, DataAsset)
  static void Describe(TypeBuilder<TransformVariable>& t);

  Handle<Entity> Value;
};

}  // namespace Velmora

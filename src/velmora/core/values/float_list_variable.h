#pragma once
// A shared list of designer numbers.
#include <string>
#include <vector>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/assets/data_asset.h"

namespace Velmora {

class FloatListVariable : public DataAsset {
  VELMORA_OBJECT(FloatListVariable, DataAsset)
  static void Describe(TypeBuilder<FloatListVariable>& t);

  std::string Description;
  std::vector<FloatReference> Value;
};

}  // namespace Velmora

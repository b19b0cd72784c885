/*
 * Holds one flag; the accessors and BoolReference's asset mode all work on the same field, without
 * conversion.
 */
#pragma once
// A shared flag asset.
#include "velmora/host/assets/data_asset.h"

namespace Velmora {

class BoolVariable : public DataAsset {
  VELMORA_OBJECT(BoolVariable, DataAsset)
  static void Describe(TypeBuilder<BoolVariable>& t);

  bool Value = false;

  bool GetSet() const { return Value; }
  void SetGetSet(bool value) { Value = value; }
};

}  // namespace Velmora

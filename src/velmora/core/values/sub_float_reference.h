#pragma once
// The building block of an advanced FloatReference: a constant or a FloatVariable asset.
#include <memory>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class FloatVariable;

class SubFloatReference {
  VELMORA_RECORD(SubFloatReference)
  static void Describe(TypeBuilder<SubFloatReference>& t);

  bool Type = true;  // true: Constance; false: the asset Variable
  float Constance = 0;
  std::shared_ptr<FloatVariable> Variable;

  // Constance, or the asset's computed GetSet.
  float Value() const;
  // Constance, or the asset's stored Value.
  void SetValue(float value);
};

}  // namespace Velmora

#pragma once
// A designer flag: a constant or a BoolVariable asset.
#include <memory>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class BoolVariable;

class BoolReference {
  VELMORA_RECORD(BoolReference)
  static void Describe(TypeBuilder<BoolReference>& t);

  bool IsConstant = true;
  bool Constance = false;
  std::shared_ptr<BoolVariable> Variable;

  BoolReference() = default;
  explicit BoolReference(bool constant) : Constance(constant) {}

  bool Value() const;
  void SetValue(bool value);
};

}  // namespace Velmora

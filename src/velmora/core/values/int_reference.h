#pragma once
// A designer integer: a constant or an IntVariable asset.
#include <memory>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class IntVariable;

class IntReference {
  VELMORA_RECORD(IntReference)
  static void Describe(TypeBuilder<IntReference>& t);

  bool IsConstant = true;
  int Constance = 0;
  std::shared_ptr<IntVariable> Variable;

  IntReference() = default;
  explicit IntReference(int constant) : Constance(constant) {}

  int Value() const;
  void SetValue(int value);
};

}  // namespace Velmora

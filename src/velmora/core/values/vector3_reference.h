#pragma once
// A designer vector: a constant, a Vector3Variable asset, or three FloatReferences.
#include <memory>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/math/types.h"
#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class Vector3Variable;

class Vector3Reference {
  VELMORA_RECORD(Vector3Reference)
  static void Describe(TypeBuilder<Vector3Reference>& t);

  // 0: Constance. 1: the asset Variable, or the components when no asset is set. Other: (X, Y, Z).
  int Type = 0;
  Vector3 Constance{0, 0, 0};
  std::shared_ptr<Vector3Variable> Variable;
  FloatReference X;
  FloatReference Y;
  FloatReference Z;

  Vector3Reference() = default;
  explicit Vector3Reference(Vector3 constant) : Constance(constant) {}

  Vector3 Value() const;
  // Type 0 sets Constance, type 1 the asset's Value; other types ignore the write.
  void SetValue(Vector3 value);

 private:
  Vector3 FromComponents() const;
};

}  // namespace Velmora

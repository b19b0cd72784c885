/*
 * Vector3References of Type 1 that point at the same asset read and write this one Value, which
 * starts at zero.
 */
#pragma once
// A shared vector asset.
#include "velmora/host/assets/data_asset.h"
#include "velmora/host/math/types.h"

namespace Velmora {

class Vector3Variable : public DataAsset {
  VELMORA_OBJECT(Vector3Variable, DataAsset)
  static void Describe(TypeBuilder<Vector3Variable>& t);

  Vector3 Value{0, 0, 0};

  void SetValueZero() { Value = Vector3(0, 0, 0); }
};

}  // namespace Velmora

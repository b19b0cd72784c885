/*
 * IntReferences that point at the same asset share this one Value, so a write through one shows in
 * the others.
 */
#pragma once
// A shared integer asset.
#include "velmora/host/assets/data_asset.h"

namespace Velmora {

class IntVariable : public DataAsset {
  VELMORA_OBJECT(IntVariable, DataAsset)
  static void Describe(TypeBuilder<IntVariable>& t);

  int Value = 0;

  void SetValue(int _value) { Value = _value; }
  void AddValue(int _value) { Value += _value; }
};

}  // namespace Velmora

#pragma once
// A shared number asset. GetSet computes the value by Type (the stored Value, a list pick, a random
// range, a product or a sum); writes always set the stored Value, which the list and random modes
// ignore and the arithmetic modes use as their base.
#include <string>
#include <vector>

#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/int_reference.h"
#include "velmora/host/assets/data_asset.h"

namespace Velmora {

class FloatVariable : public DataAsset {
  VELMORA_OBJECT(FloatVariable, DataAsset)
  static void Describe(TypeBuilder<FloatVariable>& t);

  enum class VariableGetTypeEnum : int {
    FromValue = 0,
    FromLocalList = 1,
    FromRandomRange = 2,
    Multiply = 3,
    Add = 4
  };
  enum class IndexTypeEnum : int { Index = 0, RandomIndex = 1 };

  std::string Description;
  // "Type" in files; the C++ name would hide Object::Type().
  VariableGetTypeEnum Type_ = VariableGetTypeEnum::FromValue;
  float Value = 0;
  IndexTypeEnum IndexType = IndexTypeEnum::Index;
  IntReference ListIndex;
  std::vector<FloatReference> LocalList;
  FloatReference Min;
  FloatReference Max;
  std::vector<FloatReference> MultiplyList;
  std::vector<FloatReference> AddList;

  float GetSet() const;
  void SetGetSet(float value) { Value = value; }
  void Add(float _value) { Value += _value; }
};

}  // namespace Velmora

#pragma once
// A shared text asset: the stored Value, or one entry of a list picked by index or at random.
#include <string>
#include <vector>

#include "velmora/core/values/int_reference.h"
#include "velmora/core/values/string_reference.h"
#include "velmora/host/assets/data_asset.h"

namespace Velmora {

class StringVariable : public DataAsset {
  VELMORA_OBJECT(StringVariable, DataAsset)
  static void Describe(TypeBuilder<StringVariable>& t);

  enum class VariableGetTypeEnum : int { FromValue = 0, FromLocalList = 1, FromRandomRange = 2 };
  enum class IndexTypeEnum : int { Index = 0, RandomIndex = 1, RandomIndexWithPriority = 2 };

  std::string Description;
  // "Type" in files; the C++ name would hide Object::Type().
  VariableGetTypeEnum Type_ = VariableGetTypeEnum::FromValue;
  std::string Value;
  IndexTypeEnum IndexType = IndexTypeEnum::Index;
  IntReference ListIndex;
  std::vector<StringReference> LocalList;

  // "No string" (random-range and unknown types) reads as the empty text. The index of the Index
  // mode is not clamped: outside the list it is a fault.
  const std::string& GetSet() const;
  void SetGetSet(std::string value) { Value = std::move(value); }
};

}  // namespace Velmora

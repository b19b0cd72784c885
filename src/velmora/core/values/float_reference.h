#pragma once
// A designer number: a constant or a FloatVariable asset, or (advanced) a random range, a pick from
// a list, a sum or a product of sub-references. Every read computes the value afresh, so two reads
// of a random reference draw twice: read once and keep the result when one event needs one value.
#include <memory>
#include <vector>

#include "velmora/core/values/sub_float_reference.h"
#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class FloatVariable;

class FloatReference {
  VELMORA_RECORD(FloatReference)
  static void Describe(TypeBuilder<FloatReference>& t);

  enum class MathTypeEnum : int { Random = 0, FromList = 1, Add = 2, Multiply = 3 };
  enum class IndexTypeEnum : int { FromIndex = 0, Random = 1 };

  int Mode = 0;  // 0: FloatValue; 1: the asset FloatObject; anything else reads 0
  bool Advanced = false;
  MathTypeEnum Type = MathTypeEnum::Random;
  float FloatValue = 0;
  std::shared_ptr<FloatVariable> FloatObject;
  SubFloatReference Min;
  SubFloatReference Max;
  std::vector<SubFloatReference> FromList;
  IndexTypeEnum IndexType = IndexTypeEnum::FromIndex;
  SubFloatReference Index;
  std::vector<SubFloatReference> AddList;
  std::vector<SubFloatReference> MultiplyList;

  FloatReference() = default;
  explicit FloatReference(float constant) : FloatValue(constant) {}

  float Value() const;
  // Mode 0 sets FloatValue, mode 1 the asset's stored Value; other modes ignore the write.
  void SetValue(float value);

 private:
  // The base of Add and Multiply: the stored field, never the asset's computed value.
  float ArithmeticBase() const;
};

}  // namespace Velmora

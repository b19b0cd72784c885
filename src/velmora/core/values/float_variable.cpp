/*
 * Computes a shared number from its stored Value, its lists or its range. GetSet chooses by Type_
 * and reads the nested references afresh on each call, leaving the stored Value as it was.
 */
#include "velmora/core/values/float_variable.h"

#include "velmora/core/values/value_reading.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void FloatVariable::Describe(TypeBuilder<FloatVariable>& t) {
  t.Field("Description", &FloatVariable::Description)
      .Field("Type", &FloatVariable::Type_)
      .Field("Value", &FloatVariable::Value)
      .Field("IndexType", &FloatVariable::IndexType)
      .Field("ListIndex", &FloatVariable::ListIndex)
      .Field("LocalList", &FloatVariable::LocalList)
      .Field("Min", &FloatVariable::Min)
      .Field("Max", &FloatVariable::Max)
      .Field("MultiplyList", &FloatVariable::MultiplyList)
      .Field("AddList", &FloatVariable::AddList);
  // Changes the stored Value for good, unlike the Add type, which sums only for the read.
  t.Operation("Add", &FloatVariable::Add);
}

float FloatVariable::GetSet() const {
  // Stays alive through the nested reads, since an entry may refer to another asset or back to
  // this one.
  ValueReading::DepthGuard guard("FloatVariable");
  switch (Type_) {
    case VariableGetTypeEnum::FromValue:
      return Value;
    case VariableGetTypeEnum::FromLocalList: {
      long long index;
      if (IndexType == IndexTypeEnum::Index) {
        index = ValueReading::ClampedIndex(ListIndex.Value(), LocalList.size());
      } else {
        index = ValueReading::SharedRandom().Range(0, static_cast<int>(LocalList.size()));
      }
      return At(LocalList, index).Value();
    }
    case VariableGetTypeEnum::FromRandomRange: {
      // Read one after the other so that bounds which draw random numbers do so in a fixed order.
      const float min = Min.Value();
      const float max = Max.Value();
      return ValueReading::SharedRandom().Range(min, max);
    }
    case VariableGetTypeEnum::Multiply: {
      // A stored 2 with factors 3 and 0.5 gives 3; a stored 0 stays 0 for finite factors.
      float product = Value;
      for (const FloatReference& factor : MultiplyList) product *= factor.Value();
      return product;
    }
    case VariableGetTypeEnum::Add: {
      float sum = Value;
      for (const FloatReference& term : AddList) sum += term.Value();
      return sum;
    }
  }
  // Reached only when Type_ holds a number outside the named modes.
  return 0;
}

VELMORA_REGISTER(FloatVariable);

VELMORA_ENUM_NAMES(FloatVariable::VariableGetTypeEnum, FromValue, FromLocalList, FromRandomRange,
                   Multiply, Add);
VELMORA_ENUM_NAMES(FloatVariable::IndexTypeEnum, Index, RandomIndex);
}  // namespace Velmora

/*
 * Computes a designer number on each read. Without Advanced, Mode alone picks the constant or the
 * asset's computed value; with it, Type picks a draw, a list entry, a sum or a product, and Mode
 * matters only as the base of the last two.
 */
#include "velmora/core/values/float_reference.h"

#include "velmora/core/values/float_variable.h"
#include "velmora/core/values/value_reading.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/enum_names.h"

namespace Velmora {

void FloatReference::Describe(TypeBuilder<FloatReference>& t) {
  t.Field("Mode", &FloatReference::Mode)
      .Field("Advanced", &FloatReference::Advanced)
      .Field("Type", &FloatReference::Type)
      .Field("FloatValue", &FloatReference::FloatValue)
      .Field("FloatObject", &FloatReference::FloatObject)
      .Field("Min", &FloatReference::Min)
      .Field("Max", &FloatReference::Max)
      .Field("FromList", &FloatReference::FromList)
      .Field("IndexType", &FloatReference::IndexType)
      .Field("Index", &FloatReference::Index)
      .Field("AddList", &FloatReference::AddList)
      .Field("MultiplyList", &FloatReference::MultiplyList)
      .Short("Mode", 0, "FloatValue", 1, "FloatObject");
}

float FloatReference::ArithmeticBase() const {
  if (Mode == 0) return FloatValue;
  if (Mode == 1) {
    if (!FloatObject) throw MissingReference("FloatVariable");
    // An asset that adds 3 to a stored 2 reads as 5 through GetSet, but gives 2 as the base here.
    return FloatObject->Value;
  }
  return 0;
}

float FloatReference::Value() const {
  // The asset it reads counts the hop.
  ValueReading::DepthGuard guard("FloatReference", ValueReading::DepthGuard::Level::WithinObject);
  if (!Advanced) {
    if (Mode == 0) return FloatValue;
    if (Mode == 1) {
      if (!FloatObject) throw MissingReference("FloatVariable");
      return FloatObject->GetSet();
    }
    return 0;
  }
  switch (Type) {
    case MathTypeEnum::Random: {
      // Either bound may itself draw from the shared generator; separate statements fix the order,
      // which C++ leaves open for function arguments.
      const float min = Min.Value();
      const float max = Max.Value();
      return ValueReading::SharedRandom().Range(min, max);
    }
    case MathTypeEnum::FromList: {
      long long index;
      if (IndexType == IndexTypeEnum::FromIndex) {
        index = ValueReading::TruncatedClampedIndex(Index.Value(), FromList.size());
      } else {
        index = ValueReading::SharedRandom().Range(0, static_cast<int>(FromList.size()));
      }
      return At(FromList, index).Value();
    }
    case MathTypeEnum::Add: {
      // A base of 2 with terms 3 and 4 gives 9; an empty list gives the base alone.
      float sum = ArithmeticBase();
      for (const SubFloatReference& term : AddList) sum += term.Value();
      return sum;
    }
    case MathTypeEnum::Multiply: {
      // A Mode other than 0 or 1 makes the base 0, and with it the product for finite factors.
      float product = ArithmeticBase();
      for (const SubFloatReference& factor : MultiplyList) product *= factor.Value();
      return product;
    }
  }
  return 0;
}

// Ignores Advanced: the write still lands in the stored number, which the Random and FromList
// types do not read.
void FloatReference::SetValue(float value) {
  if (Mode == 0) {
    FloatValue = value;
  } else if (Mode == 1) {
    if (!FloatObject) throw MissingReference("FloatVariable");
    FloatObject->Value = value;
  }
}

VELMORA_ENUM_NAMES(FloatReference::MathTypeEnum, Random, FromList, Add, Multiply);
VELMORA_ENUM_NAMES(FloatReference::IndexTypeEnum, FromIndex, Random);
}  // namespace Velmora

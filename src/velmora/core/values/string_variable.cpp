/*
 * Produces the text of a StringVariable. Type_ chooses between the stored Value and an entry of
 * LocalList, whose position comes from ListIndex or from the world's random source. An entry is
 * itself a StringReference and may lead to another StringVariable, so one read can recurse through
 * several assets.
 */
#include "velmora/core/values/string_variable.h"

#include "velmora/core/values/value_reading.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void StringVariable::Describe(TypeBuilder<StringVariable>& t) {
  t.Field("Description", &StringVariable::Description)
      .Field("Type", &StringVariable::Type_)
      .Field("Value", &StringVariable::Value)
      .Field("IndexType", &StringVariable::IndexType)
      .Field("ListIndex", &StringVariable::ListIndex)
      .Field("LocalList", &StringVariable::LocalList);
}

const std::string& StringVariable::GetSet() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string kNoString;
  // Counts one hop per asset, so a list entry that leads back here ends in a Fault.
  ValueReading::DepthGuard guard("StringVariable");
  switch (Type_) {
    case VariableGetTypeEnum::FromValue:
      return Value;
    case VariableGetTypeEnum::FromLocalList: {
      // Both random modes draw alike; only Index reads ListIndex.
      const long long index =
          IndexType == IndexTypeEnum::Index
              ? ListIndex.Value()
              : ValueReading::SharedRandom().Range(0, static_cast<int>(LocalList.size()));
      return At(LocalList, index).Value();
    }
    default:
      return kNoString;
  }
}

VELMORA_REGISTER(StringVariable);

VELMORA_ENUM_NAMES(StringVariable::VariableGetTypeEnum, FromValue, FromLocalList, FromRandomRange);
VELMORA_ENUM_NAMES(StringVariable::IndexTypeEnum, Index, RandomIndex, RandomIndexWithPriority);
}  // namespace Velmora

/*
 * Resolves a shared asset to one entity. GetSet returns the stored handle or picks a list entry,
 * then reads that entry's own reference, which may lead to a further asset. The weighted pick uses
 * PriorityList, the other two LocalList.
 */
#include "velmora/core/values/entity_variable.h"

#include "velmora/core/values/value_reading.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void PriortyList::Describe(TypeBuilder<PriortyList>& t) {
  t.Field("Object", &PriortyList::Object)
      .Field("Priority", &PriortyList::Priority)
      .Field("min", &PriortyList::min)
      .Field("max", &PriortyList::max);
}

void EntityVariable::Describe(TypeBuilder<EntityVariable>& t) {
  t.Field("Description", &EntityVariable::Description)
      .Field("Type", &EntityVariable::Type_)
      .Field("Value", &EntityVariable::Value)
      .Field("IndexType", &EntityVariable::IndexType)
      .Field("ListIndex", &EntityVariable::ListIndex)
      .Field("LocalList", &EntityVariable::LocalList)
      .Field("PriorityList", &EntityVariable::PriorityList)
      .Field("maxPriortyValue", &EntityVariable::maxPriortyValue);
  t.Operation("SetValue", &EntityVariable::SetValue).Operation("SetNull", &EntityVariable::SetNull);
}

size_t EntityVariable::PriorityIndex() const {
  // Drawn once, so each band is tested against the same number.
  const float r = ValueReading::SharedRandom().Range(0.f, maxPriortyValue);
  // Strict bounds, and no early exit: the last band holding r wins; none means the first entry.
  size_t index = 0;
  // With bands 0 to 3 and 3 to 10, a draw of 5 gives index 1; a draw of exactly 3 lies in neither
  // and gives 0.
  for (size_t i = 0; i < PriorityList.size(); ++i) {
    if (PriorityList[i].min < r && r < PriorityList[i].max) index = i;
  }
  return index;
}

Handle<Entity> EntityVariable::GetSet() const {
  // Held until return, so it also covers the nested reads below, which could lead back to this
  // asset.
  ValueReading::DepthGuard guard("EntityVariable");
  if (Type_ == VariableGetTypeEnum::FromValue) return Value;
  switch (IndexType) {
    case IndexTypeEnum::RandomIndex: {
      const int index = ValueReading::SharedRandom().Range(0, static_cast<int>(LocalList.size()));
      return At(LocalList, index).Value();
    }
    case IndexTypeEnum::Index:
      return At(LocalList, ValueReading::ClampedIndex(ListIndex.Value(), LocalList.size())).Value();
    // Takes RandomIndexWithPriority and also a stored number that matches no named mode.
    default: {
      const size_t index = PriorityIndex();
      return At(PriorityList, static_cast<long long>(index)).Object.Value();
    }
  }
}

VELMORA_REGISTER(EntityVariable);

VELMORA_ENUM_NAMES(EntityVariable::VariableGetTypeEnum, FromValue, FromLocalList);
VELMORA_ENUM_NAMES(EntityVariable::IndexTypeEnum, Index, RandomIndex, RandomIndexWithPriority);
}  // namespace Velmora

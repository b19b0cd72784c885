#pragma once
// A shared entity asset: the stored Value, or one entry of a list picked by index, at random, or by
// a weighted draw over the entries' stored bands.
#include <string>
#include <vector>

#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/int_reference.h"
#include "velmora/host/assets/data_asset.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

// One entry of the weighted draw. `min` and `max` are the entry's band, filled by the authoring
// tool from `Priority`; at run time only the band is read.
class PriortyList {
  VELMORA_RECORD(PriortyList)
  static void Describe(TypeBuilder<PriortyList>& t);

  EntityReference Object;
  FloatReference Priority;
  float min = 0;
  float max = 0;
};

class EntityVariable : public DataAsset {
  VELMORA_OBJECT(EntityVariable, DataAsset)
  static void Describe(TypeBuilder<EntityVariable>& t);

  enum class VariableGetTypeEnum : int { FromValue = 0, FromLocalList = 1 };
  enum class IndexTypeEnum : int { Index = 0, RandomIndex = 1, RandomIndexWithPriority = 2 };

  std::string Description;
  // "Type" in files; the C++ name would hide Object::Type().
  VariableGetTypeEnum Type_ = VariableGetTypeEnum::FromValue;
  Handle<Entity> Value;
  IndexTypeEnum IndexType = IndexTypeEnum::Index;
  IntReference ListIndex;
  std::vector<EntityReference> LocalList;
  std::vector<PriortyList> PriorityList;
  float maxPriortyValue = 0;  // the top of the weighted draw's range

  Handle<Entity> GetSet() const;
  void SetGetSet(Handle<Entity> value) { Value = value; }
  void SetValue(Entity& _value) { Value = Handle<Entity>(_value); }
  void SetNull() { Value.Reset(); }

 private:
  size_t PriorityIndex() const;
};

}  // namespace Velmora

#pragma once
// A path to a value inside an object's fields, through records and lists:
// "_Data._FloatList[0].defaultValue". The inspector and the scene editor name values by it.
#include <string>
#include <vector>

#include "velmora/host/reflection/type_info.h"

namespace Velmora {

struct FieldPathStep {
  std::string name;  // empty for a list index
  size_t index = 0;
  bool IsIndex() const { return name.empty(); }
};

// Throws a Fault for a path that is not names and [indices] ("a..b", "a[x]", "[0]").
std::vector<FieldPathStep> ParseFieldPath(const std::string& path);
std::string FieldPathText(const std::vector<FieldPathStep>& steps);

// The value at `path` in the object (its base types' fields too): its type, with `where` set to
// it; null when the path leads nowhere (no such field, an index past the end of a list). `field`
// gets the description of the last field named on the way (null for none).
const ValueType* FindFieldValue(Object& object, const std::string& path, void*& where,
                                const FieldInfo** field = nullptr);

}  // namespace Velmora

#pragma once
// JSON text of reflected plain records: keys are the declared field names in declared order, no
// indentation, enums as numbers, floats in the shortest form that reads back to the same 32-bit value,
// run-time fields never written. Reading fills every field whose key is present; missing keys keep the
// values a new record has; unknown keys are ignored (files from newer versions load).
#include <string>
#include <string_view>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

std::string RecordToJson(const TypeInfo& type, const void* record);
// Throws Fault naming `source` and the place in the text when the text is not valid JSON for the
// record (wrong value kinds, nesting deeper than the record allows, unknown asset links...).
void RecordFromJson(const TypeInfo& type, void* record, std::string_view json,
                    const std::string& source);

template <class R>
std::string ToJson(const R& record) {
  return RecordToJson(TypeOf<R>(), &record);
}

template <class R>
R FromJson(std::string_view json, const std::string& source = "text") {
  R record{};
  RecordFromJson(TypeOf<R>(), &record, json, source);
  return record;
}

}  // namespace Velmora

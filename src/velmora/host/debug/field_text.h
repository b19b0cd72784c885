#pragma once
// Reading and writing one reflected field as text, for the inspector: values are shown as the
// scene files write them, and edits are read the way scene files are read.
#include <string>

#include "velmora/host/reflection/type_info.h"

namespace Velmora {

// The value at `where` (of `type`) as one line: numbers, flags, texts, enum names, vectors,
// references by entity path; lists and records in their file form. Cut at `limit` characters.
std::string FieldValueText(const ValueType& type, const void* where, size_t limit = 80);

// Whether the inspector edits fields of this kind in a running game: numbers, flags, texts,
// enums, vectors and colours.
bool IsEditableKind(ValueKind kind);

// Sets the field from text: a number, true or false, an enum name or number, numbers apart
// ("1 2 3", "1, 2, 3") for a vector or colour, or (for a text field) the text itself. False with
// `error` set when the text does not fit the field; the field is then unchanged.
bool SetFieldFromText(const ValueType& type, void* where, const std::string& text,
                      std::string& error);

// Typed text as the JSON a scene file holds for a value of `type` (the scene editor's form of an
// edit): as SetFieldFromText reads it for the kinds above, enums by name, vectors as [x, y, z];
// JSON as files write it for records, lists, references and events. False with `error` set when
// it does not fit.
bool TypedTextToJson(const ValueType& type, const std::string& text, std::string& json,
                     std::string& error);

// The field named `name` of the object (its base types' fields too), through its reflection
// description; null when it has none. A path of names ("Health.FloatValue") goes into records.
const FieldInfo* FindReflectedField(Object& object, const std::string& name, void*& where);

}  // namespace Velmora

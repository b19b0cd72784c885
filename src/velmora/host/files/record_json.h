#pragma once
// JSON text of reflected plain records: keys are the declared field names in declared order, no
// indentation, enums as numbers, floats in the shortest form that reads back to the same 32-bit
// value, run-time fields never written. Reading fills every field whose key is present; missing
// keys keep the values a new record has; unknown keys are ignored (files from newer versions load).
#include <memory>
#include <string>
#include <string_view>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

std::string RecordToJson(const TypeInfo& type, const void* record);
// The same text into `out`, replacing what it held and reusing its room (and a buffer this thread
// keeps): writing a record again allocates nothing once `out` has held a text as long.
void RecordToJson(const TypeInfo& type, const void* record, std::string& out);
// Throws Fault naming `source` and the place in the text when the text is not valid JSON for the
// record (wrong value kinds, nesting deeper than the record allows, unknown asset links...).
void RecordFromJson(const TypeInfo& type, void* record, std::string_view json,
                    const std::string& source);

// Writes records as RecordToJson does, into storage it keeps from one text to the next: for a file
// written again and again (a save), which then allocates nothing once it has held the longest.
class RecordJsonWriter {
 public:
  RecordJsonWriter();
  ~RecordJsonWriter();
  RecordJsonWriter(const RecordJsonWriter&) = delete;
  RecordJsonWriter& operator=(const RecordJsonWriter&) = delete;

  // The record's text, good until the next Write.
  std::string_view Write(const TypeInfo& type, const void* record);
  template <class R>
  std::string_view Write(const R& record) {
    return Write(TypeOf<R>(), &record);
  }

 private:
  struct Buffers;
  std::unique_ptr<Buffers> buffers_;
};

template <class R>
std::string ToJson(const R& record) {
  return RecordToJson(TypeOf<R>(), &record);
}

template <class R>
void ToJson(const R& record, std::string& out) {
  RecordToJson(TypeOf<R>(), &record, out);
}

template <class R>
R FromJson(std::string_view json, const std::string& source = "text") {
  R record{};
  RecordFromJson(TypeOf<R>(), &record, json, source);
  return record;
}

}  // namespace Velmora

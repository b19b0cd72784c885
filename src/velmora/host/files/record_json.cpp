/*
 * Writes whole records as JSON text and fills records from such text, leaving the fields to the
 * shared value writer and reader. RecordJsonWriter keeps its buffer between texts, and one per
 * thread serves the overload that fills a caller's string.
 */
#include "velmora/host/files/record_json.h"

#include "velmora/host/files/json_parse.h"
#include "velmora/host/files/json_value_writer.h"

namespace Velmora {

struct RecordJsonWriter::Buffers {
  rapidjson::StringBuffer text;
  // Declared after `text`, which it is constructed from.
  JsonWriter writer{text};
};

RecordJsonWriter::RecordJsonWriter() : buffers_(std::make_unique<Buffers>()) {}

// Defined here because destroying the unique_ptr needs the complete Buffers type.
RecordJsonWriter::~RecordJsonWriter() = default;

std::string_view RecordJsonWriter::Write(const TypeInfo& type, const void* record) {
  // Both keep their room when cleared.
  buffers_->text.Clear();
  // Reset also clears the writer's nesting state, so it accepts a new root object.
  buffers_->writer.Reset(buffers_->text);
  JsonWriter& writer = buffers_->writer;
  writer.StartObject();
  WriteJsonFields(writer, type, record);
  writer.EndObject();
  return std::string_view(buffers_->text.GetString(), buffers_->text.GetSize());
}

std::string RecordToJson(const TypeInfo& type, const void* record) {
  rapidjson::StringBuffer buffer;
  JsonWriter writer(buffer);
  writer.StartObject();
  WriteJsonFields(writer, type, record);
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

void RecordToJson(const TypeInfo& type, const void* record, std::string& out) {
  // Writing a record calls no outside code, so one buffer serves every call of a thread.
  thread_local RecordJsonWriter scratch;
  out.assign(scratch.Write(type, record));
}

void RecordFromJson(const TypeInfo& type, void* record, std::string_view json,
                    const std::string& source) {
  ReferenceResolver links;
  JsonValueReader reader(type, record, links);
  ReadJson(json, reader, source);
}

}  // namespace Velmora

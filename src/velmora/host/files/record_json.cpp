#include "velmora/host/files/record_json.h"

#include "velmora/host/files/json_parse.h"
#include "velmora/host/files/json_value_writer.h"

namespace Velmora {

std::string RecordToJson(const TypeInfo& type, const void* record) {
  rapidjson::StringBuffer buffer;
  JsonWriter writer(buffer);
  writer.StartObject();
  WriteJsonFields(writer, type, record);
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

void RecordFromJson(const TypeInfo& type, void* record, std::string_view json,
                    const std::string& source) {
  ReferenceResolver links;
  JsonValueReader reader(type, record, links);
  ReadJson(json, reader, source);
}

}  // namespace Velmora

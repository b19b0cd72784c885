#include "velmora/host/debug/field_text.h"

#include <cctype>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/json_document.h"
#include "velmora/host/files/json_value_writer.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/field_path.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {

// References as the path of the entity they point at.
class PathWriter : public ReferenceWriter {
 public:
  void Reference(JsonWriter& writer, ObjectId id) const override {
    Object* target = ObjectRegistry::Find(id);
    if (!target) {
      writer.Null();
    } else if (auto* entity = dynamic_cast<Entity*>(target)) {
      writer.String(entity->Path().c_str());
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      writer.String((component->GetEntity().Path() + " " + component->Type().name).c_str());
    } else {
      writer.String(target->DebugName().c_str());
    }
  }
  void Listeners(JsonWriter& writer, const BoundEventBase&) const override {
    writer.String("(listeners)");
  }
};

}  // namespace

std::string FieldValueText(const ValueType& type, const void* where, size_t limit) {
  std::string text;
  if (type.kind == ValueKind::String) {
    text = *static_cast<const std::string*>(where);
  } else if (type.kind == ValueKind::Enum) {
    const int64_t value = type.getEnum(where);
    const EnumNames* names = type.enumNames ? type.enumNames() : nullptr;
    const std::string* name = names ? names->NameOf(value) : nullptr;
    text = name ? *name : std::to_string(value);
  } else {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    PathWriter references;
    WriteJsonValue(writer, type, where, &references);
    text.assign(buffer.GetString(), buffer.GetSize());
  }
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  if (text.size() > limit) text = text.substr(0, limit) + "...";
  return text;
}

bool IsEditableKind(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool:
    case ValueKind::Int:
    case ValueKind::Float:
    case ValueKind::Double:
    case ValueKind::String:
    case ValueKind::Enum:
      return true;
    default:
      return false;
  }
}

bool SetFieldFromText(const ValueType& type, void* where, const std::string& text,
                      std::string& error) {
  if (!IsEditableKind(type.kind)) {
    error = std::string("a ") + ValueKindName(type.kind) + " field is not edited here";
    return false;
  }
  if (type.kind == ValueKind::String) {
    *static_cast<std::string*>(where) = text;
    return true;
  }
  rapidjson::Document document;
  std::string json = text;
  // Enum names are written bare; files give them as strings.
  if (type.kind == ValueKind::Enum && !text.empty() && !(text[0] == '-' || std::isdigit(text[0])))
    json = "\"" + text + "\"";
  try {
    ParseDesignerJson(document, json, "edit");
    ReferenceResolver none;
    // Read into a scratch value of the field's C++ type first, so a refused text leaves the field
    // as it was.
    switch (type.kind) {
      case ValueKind::Bool: {
        bool v{};
        JsonValueReader reader(type, &v, none);
        ReadDocumentValue(document, reader, "edit", "");
        *static_cast<bool*>(where) = v;
        break;
      }
      case ValueKind::Int: {
        int v{};
        JsonValueReader reader(type, &v, none);
        ReadDocumentValue(document, reader, "edit", "");
        *static_cast<int*>(where) = v;
        break;
      }
      case ValueKind::Float: {
        float v{};
        JsonValueReader reader(type, &v, none);
        ReadDocumentValue(document, reader, "edit", "");
        *static_cast<float*>(where) = v;
        break;
      }
      case ValueKind::Double: {
        double v{};
        JsonValueReader reader(type, &v, none);
        ReadDocumentValue(document, reader, "edit", "");
        *static_cast<double*>(where) = v;
        break;
      }
      default: {  // Enum: set through its own accessors, after the reader accepted the text
        const int64_t before = type.getEnum(where);
        try {
          JsonValueReader reader(type, where, none);
          ReadDocumentValue(document, reader, "edit", "");
        } catch (...) {
          type.setEnum(where, before);
          throw;
        }
        break;
      }
    }
  } catch (const Fault& fault) {
    error = fault.what();
    const std::string prefix = "edit: ";
    if (error.rfind(prefix, 0) == 0) error = error.substr(prefix.size());
    return false;
  }
  return true;
}

const FieldInfo* FindReflectedField(Object& object, const std::string& name, void*& where) {
  const FieldInfo* field = nullptr;
  const ValueType* type = FindFieldValue(object, name, where, &field);
  // A list's item is a value, not a field of its own.
  return type && field && field->type == type ? field : nullptr;
}

}  // namespace Velmora

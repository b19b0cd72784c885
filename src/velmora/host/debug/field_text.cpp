#include "velmora/host/debug/field_text.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "velmora/host/core/fault.h"
#include "velmora/host/events/bound_event_base.h"
#include "velmora/host/files/json_document.h"
#include "velmora/host/files/json_text.h"
#include "velmora/host/files/json_value_writer.h"
#include "velmora/host/format/float_text.h"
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
  void Listeners(JsonWriter& writer, const BoundEventBase& event) const override {
    const size_t n = event.Listeners().size();
    writer.String((std::to_string(n) + (n == 1 ? " listener" : " listeners")).c_str());
  }
  bool DesignerForms() const override { return true; }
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
    // Spaced as files write it: [1, 2, 3].
    text = OneLineJson(std::string_view(buffer.GetString(), buffer.GetSize()));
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
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Vector4:
    case ValueKind::Color:
      return true;
    default:
      return false;
  }
}

namespace {

// The parts of vectors and colours the inspector edits (quaternions have no text form there).
int PartsOf(ValueKind kind) { return kind == ValueKind::Quaternion ? 0 : VectorPartCount(kind); }

// A reader's message without the name of the text it read ("edit: expected int..." -> "expected").
std::string ReasonOf(const Fault& fault, const std::string& source) {
  std::string why = fault.what();
  const std::string prefix = source + ": ";
  return why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why;
}

// "1 2 3", "1, 2, 3" or "[1, 2, 3]": the numbers, when there are `count` of them (a colour may
// leave out its alpha).
bool ReadParts(const std::string& text, ValueKind kind, float* parts, std::string& error) {
  const int count = PartsOf(kind);
  std::string spaced = text;
  for (char& c : spaced) {
    if (c == ',' || c == '[' || c == ']' || c == '(' || c == ')') c = ' ';
  }
  int n = 0;
  for (size_t at = 0; at < spaced.size();) {
    while (at < spaced.size() && spaced[at] == ' ') ++at;
    if (at >= spaced.size()) break;
    size_t end = at;
    while (end < spaced.size() && spaced[end] != ' ') ++end;
    float value = 0;
    const auto [p, ec] = FloatFromChars(spaced.data() + at, spaced.data() + end, value);
    if (ec != std::errc() || p != spaced.data() + end || !std::isfinite(value) || n == count) {
      n = -1;
      break;
    }
    parts[n++] = value;
    at = end;
  }
  if (kind == ValueKind::Color && n == 3) parts[n++] = 1;
  if (n != count) {
    error = "expected " + std::to_string(count) + " numbers" +
            (kind == ValueKind::Color ? " (or 3, for an opaque colour)" : "");
    return false;
  }
  return true;
}

}  // namespace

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
  if (const int count = PartsOf(type.kind)) {
    float parts[4] = {};
    if (!ReadParts(text, type.kind, parts, error)) return false;
    if (type.kind == ValueKind::Color) {
      *static_cast<Color*>(where) = {parts[0], parts[1], parts[2], parts[3]};
    } else {
      for (int i = 0; i < count; ++i) static_cast<float*>(where)[i] = parts[i];
    }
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
    error = ReasonOf(fault, "edit");
    return false;
  }
  return true;
}

bool TypedTextToJson(const ValueType& type, const std::string& text, std::string& json,
                     std::string& error) {
  switch (type.kind) {
    case ValueKind::String:
      json = JsonQuote(text);
      return true;
    case ValueKind::Bool: {
      bool v = false;
      if (!SetFieldFromText(type, &v, text, error)) return false;
      json = v ? "true" : "false";
      return true;
    }
    case ValueKind::Int: {
      int v = 0;
      if (!SetFieldFromText(type, &v, text, error)) return false;
      json = std::to_string(v);
      return true;
    }
    case ValueKind::Float:
    case ValueKind::Double: {
      double v = 0;
      const ValueType* asDouble = ValueTypeOf<double>();
      if (!SetFieldFromText(*asDouble, &v, text, error)) return false;
      if (type.kind == ValueKind::Float && !std::isfinite(static_cast<float>(v))) {
        error = "too large for a float";
        return false;
      }
      char out[kFloatTextMax];
      json.assign(out, type.kind == ValueKind::Float ? FloatToChars(out, static_cast<float>(v))
                                                     : FloatToChars(out, v));
      return true;
    }
    case ValueKind::Enum: {
      // Through a scratch of the enum's size: the names and numbers it takes.
      int64_t scratch[2] = {0, 0};
      if (!SetFieldFromText(type, scratch, text, error)) return false;
      const EnumNames* names = type.enumNames ? type.enumNames() : nullptr;
      const std::string* name = names ? names->NameOf(type.getEnum(scratch)) : nullptr;
      json = name ? JsonQuote(*name) : std::to_string(type.getEnum(scratch));
      return true;
    }
    default:
      break;
  }
  if (const int count = PartsOf(type.kind)) {
    float parts[4] = {};
    if (!ReadParts(text, type.kind, parts, error)) return false;
    json = "[";
    for (int i = 0; i < count; ++i) {
      char out[kFloatTextMax];
      json += (i ? ", " : "") + std::string(out, FloatToChars(out, parts[i]));
    }
    json += "]";
    return true;
  }
  try {
    json = OneLineJson(text);
  } catch (const Fault& fault) {
    error = ReasonOf(fault, "value");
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

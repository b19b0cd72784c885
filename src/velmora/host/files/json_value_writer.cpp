#include "velmora/host/files/json_value_writer.h"

#include <charconv>
#include <cmath>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/format/float_text.h"
#include "velmora/host/math/types.h"
#include "velmora/host/reflection/enum_names.h"

namespace Velmora {
namespace {

void WriteComponents(JsonWriter& w, const char* const* names, const float* values, int count,
                     const ReferenceWriter* refs) {
  if (refs && refs->DesignerForms()) {
    w.StartArray();
    for (int i = 0; i < count; ++i) WriteJsonFloat(w, values[i]);
    w.EndArray();
    return;
  }
  w.StartObject();
  for (int i = 0; i < count; ++i) {
    w.Key(names[i], 1);
    WriteJsonFloat(w, values[i]);
  }
  w.EndObject();
}

constexpr const char* kWriterVectorNames[4] = {"x", "y", "z", "w"};
constexpr const char* kWriterColorNames[4] = {"r", "g", "b", "a"};

// The test comes before Key because a key with no value after it would break the object. `self`
// must be the part of the object that declares the field, since the accessor works from that
// address.
void WriteField(JsonWriter& w, const FieldInfo& f, const void* self, const ReferenceWriter* refs) {
  if (!f.designer || (f.type->kind == ValueKind::Event && !refs)) return;
  w.Key(f.name.data(), static_cast<rapidjson::SizeType>(f.name.size()));
  WriteJsonValue(w, *f.type, f.access(const_cast<void*>(self)), refs);
}

}  // namespace

void WriteJsonFloat(JsonWriter& w, float value) {
  if (!std::isfinite(value)) {
    w.Null();
    return;
  }
  char text[kFloatTextMax];
  w.RawValue(text, static_cast<size_t>(FloatToChars(text, value) - text), rapidjson::kNumberType);
}

void WriteJsonDouble(JsonWriter& w, double value) {
  if (!std::isfinite(value)) {
    w.Null();
    return;
  }
  char text[kFloatTextMax];
  w.RawValue(text, static_cast<size_t>(FloatToChars(text, value) - text), rapidjson::kNumberType);
}

void WriteJsonValue(JsonWriter& w, const ValueType& type, const void* value,
                    const ReferenceWriter* refs) {
  switch (type.kind) {
    case ValueKind::Bool:
      w.Bool(*static_cast<const bool*>(value));
      return;
    case ValueKind::Int:
      w.Int(*static_cast<const int*>(value));
      return;
    case ValueKind::Float:
      WriteJsonFloat(w, *static_cast<const float*>(value));
      return;
    case ValueKind::Double:
      WriteJsonDouble(w, *static_cast<const double*>(value));
      return;
    case ValueKind::String: {
      const auto& s = *static_cast<const std::string*>(value);
      w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
      return;
    }
    case ValueKind::Enum:
      if (refs && refs->DesignerForms() && type.enumNames) {
        const EnumNames* names = type.enumNames();
        if (const std::string* name = names ? names->NameOf(type.getEnum(value)) : nullptr) {
          w.String(name->data(), static_cast<rapidjson::SizeType>(name->size()));
          return;
        }
      }
      w.Int64(type.getEnum(value));
      return;
    case ValueKind::Vector2:
      WriteComponents(w, kWriterVectorNames, &(*static_cast<const Vector2*>(value))[0], 2, refs);
      return;
    case ValueKind::Vector3:
      WriteComponents(w, kWriterVectorNames, &(*static_cast<const Vector3*>(value))[0], 3, refs);
      return;
    case ValueKind::Vector4:
      WriteComponents(w, kWriterVectorNames, &(*static_cast<const Vector4*>(value))[0], 4, refs);
      return;
    case ValueKind::Quaternion: {
      const auto& q = *static_cast<const Quaternion*>(value);
      const float parts[4] = {q.x, q.y, q.z, q.w};
      WriteComponents(w, kWriterVectorNames, parts, 4, refs);
      return;
    }
    case ValueKind::Color: {
      const auto& c = *static_cast<const Color*>(value);
      const float parts[4] = {c.r, c.g, c.b, c.a};
      WriteComponents(w, kWriterColorNames, parts, 4, refs);
      return;
    }
    case ValueKind::EntityRef:
    case ValueKind::ComponentRef:
      if (refs) {
        refs->Reference(w, type.getRef(value));
      } else {
        w.Null();
      }
      return;
    case ValueKind::Event:
      if (refs) {
        refs->Listeners(w, *type.event(const_cast<void*>(value)));
      } else {
        w.Null();
      }
      return;
    case ValueKind::AssetRef: {
      const std::shared_ptr<DataAsset> asset = type.getAsset(value);
      if (!asset || asset->AssetPath().empty()) {
        w.Null();
        return;
      }
      const std::string& path = asset->AssetPath();
      w.String(path.data(), static_cast<rapidjson::SizeType>(path.size()));
      return;
    }
    case ValueKind::Record:
      w.StartObject();
      WriteJsonFields(w, type.record(), value, refs);
      w.EndObject();
      return;
    case ValueKind::List: {
      const ValueType& element = *type.element();
      const size_t n = type.size(value);
      w.StartArray();
      for (size_t i = 0; i < n; ++i) {
        WriteJsonValue(w, element, type.at(const_cast<void*>(value), i), refs);
      }
      w.EndArray();
      return;
    }
  }
}

void WriteJsonFields(JsonWriter& w, const TypeInfo& type, const void* self,
                     const ReferenceWriter* refs) {
  if (type.category == TypeCategory::Record) {
    for (const FieldInfo& f : type.fields) WriteField(w, f, self, refs);
    return;
  }
  // The cast is right only if the caller passed an Object*. Each type of the chain then turns it
  // into its own part, because a base may sit at another address inside the object.
  auto* object = static_cast<Object*>(const_cast<void*>(self));
  for (const TypeInfo* t : type.Chain()) {
    if (!t->fromObject) continue;
    void* part = t->fromObject(object);
    for (const FieldInfo& f : t->fields) WriteField(w, f, part, refs);
  }
}

}  // namespace Velmora

#pragma once
// Writes reflected values as JSON through RapidJSON's SAX writer (internal to the file formats).
#include "velmora/host/files/rapidjson_headers.h"
#include "velmora/host/reflection/type_info.h"

namespace Velmora {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

class BoundEventBase;

// Scene files name entity and component references and hold bound-event listeners; save records
// and asset files do neither.
class ReferenceWriter {
 public:
  virtual ~ReferenceWriter() = default;
  // Writes a reference text, or null.
  virtual void Reference(JsonWriter& writer, ObjectId id) const = 0;
  virtual void Listeners(JsonWriter& writer, const BoundEventBase& event) const = 0;
  // The forms designers write: vectors, quaternions and colours as arrays, enums by name (when
  // they have names). Otherwise the forms save files use.
  virtual bool DesignerForms() const { return false; }
};

// Floats in the shortest form that reads back to the same 32-bit value; enums as numbers; vectors,
// quaternions and colours as {"x","y"(,"z","w")} / {"r","g","b","a"}; asset links as the asset's
// path (null for none or for assets that have no path). Without a reference writer, entity and
// component references are null and bound events are not written. Non-finite numbers have no JSON
// form and are written as null.
void WriteJsonValue(JsonWriter& writer, const ValueType& type, const void* value,
                    const ReferenceWriter* references = nullptr);
// The designer fields of a record, or of an entity, component or asset (bases first), as keys and
// values of the object being written.
void WriteJsonFields(JsonWriter& writer, const TypeInfo& type, const void* self,
                     const ReferenceWriter* references = nullptr);
void WriteJsonFloat(JsonWriter& writer, float value);
void WriteJsonDouble(JsonWriter& writer, double value);

}  // namespace Velmora

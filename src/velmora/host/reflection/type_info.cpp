#include "velmora/host/reflection/type_info.h"

namespace Velmora {

int VectorPartCount(ValueKind kind) {
  switch (kind) {
    case ValueKind::Vector2:
      return 2;
    case ValueKind::Vector3:
      return 3;
    case ValueKind::Vector4:
    case ValueKind::Quaternion:
    case ValueKind::Color:
      return 4;
    default:
      return 0;
  }
}

const char* ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Int:
      return "int";
    case ValueKind::Float:
      return "float";
    case ValueKind::Double:
      return "double";
    case ValueKind::String:
      return "string";
    case ValueKind::Enum:
      return "enum";
    case ValueKind::Vector2:
      return "Vector2";
    case ValueKind::Vector3:
      return "Vector3";
    case ValueKind::Vector4:
      return "Vector4";
    case ValueKind::Quaternion:
      return "Quaternion";
    case ValueKind::Color:
      return "Color";
    case ValueKind::EntityRef:
      return "entity reference";
    case ValueKind::ComponentRef:
      return "component reference";
    case ValueKind::AssetRef:
      return "asset reference";
    case ValueKind::Record:
      return "record";
    case ValueKind::List:
      return "list";
    case ValueKind::Event:
      return "event";
  }
  return "?";
}

const char* ArgumentKindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "none";
    case ArgumentKind::Bool:
      return "bool";
    case ArgumentKind::Int:
      return "int";
    case ArgumentKind::Float:
      return "float";
    case ArgumentKind::String:
      return "string";
    case ArgumentKind::Object:
      return "object";
    case ArgumentKind::Asset:
      return "asset";
  }
  return "?";
}

// Types are compared by address, so this relies on one TypeInfo per type. A type counts as being
// itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    if (t == &other) return true;
  }
  return false;
}

// The nearest match wins, so a field hides one of the same name in a base. The result points into
// the fields vector and lasts until that vector changes.
const FieldInfo* TypeInfo::FindField(const std::string& field) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    for (const FieldInfo& f : t->fields) {
      if (f.name == field) return &f;
    }
  }
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(const std::string& operation) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    for (const OperationInfo& op : t->operations) {
      if (op.name == operation) return &op;
    }
  }
  return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Chain() const {
  std::vector<const TypeInfo*> chain;
  // Inserting at the front turns the upward walk over: for C derived from B derived from A, the
  // list grows as C, then B C, then A B C.
  for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
  return chain;
}

void TypeInfo::ForEachField(Object& object,
                            const std::function<void(const FieldInfo&, void*)>& visit) const {
  for (const TypeInfo* t : Chain()) {
    if (t->fields.empty() || !t->fromObject) continue;
    // Each level converts the object for itself, because its accessors expect a pointer to the
    // type that declared them, which need not equal the Object address.
    void* self = t->fromObject(&object);
    for (const FieldInfo& f : t->fields) visit(f, f.access(self));
  }
}

void TypeInfo::ForEachRecordField(void* record,
                                  const std::function<void(const FieldInfo&, void*)>& visit) const {
  for (const FieldInfo& f : fields) visit(f, f.access(record));
}

}  // namespace Velmora

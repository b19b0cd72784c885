#pragma once
// The one description of every reflected type: fields in declared order (designer or run-time) and
// the operations designers may bind. Scene files, copying, save files and test fixtures all read
// it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velmora/host/core/object.h"
#include "velmora/host/reflection/argument.h"

namespace Velmora {

struct EnumNames;

class DataAsset;
class BoundEventBase;
struct TypeInfo;

enum class ValueKind {
  Bool,
  Int,
  Float,
  Double,
  String,
  Enum,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  EntityRef,     // Handle<Entity>
  ComponentRef,  // Handle<SomeComponent>
  AssetRef,      // std::shared_ptr<SomeAsset>
  Record,        // a plain described struct
  List,          // std::vector<...>
  Event,         // BoundEvent<...>
};

const char* ValueKindName(ValueKind kind);
// How many floats a vector, quaternion or colour holds; 0 for the other kinds.
int VectorPartCount(ValueKind kind);

// A type-erased view of one C++ value type. Which function pointers are set depends on the kind;
// the scalar kinds are read by casting to the C++ type the kind names (bool, int, float, double,
// std::string, glm::vec2/3/4, glm::quat, Color).
struct ValueType {
  ValueKind kind = ValueKind::Int;
  std::string name;
  void (*assign)(void* dst, const void* src) = nullptr;
  // Enum; enumNames answers null for an enum declared without names
  int64_t (*getEnum)(const void*) = nullptr;
  void (*setEnum)(void*, int64_t) = nullptr;
  const EnumNames* (*enumNames)() = nullptr;
  // EntityRef / ComponentRef: setRef refuses (returns false) an object of the wrong type.
  ObjectId (*getRef)(const void*) = nullptr;
  bool (*setRef)(void*, ObjectId) = nullptr;
  std::string refTargetName;
  // AssetRef: setAsset refuses an asset of the wrong type.
  std::shared_ptr<DataAsset> (*getAsset)(const void*) = nullptr;
  bool (*setAsset)(void*, std::shared_ptr<DataAsset>) = nullptr;
  // Record
  const TypeInfo& (*record)() = nullptr;
  // List
  size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, size_t) = nullptr;
  void* (*at)(void*, size_t) = nullptr;
  const ValueType* (*element)() = nullptr;
  // Event
  BoundEventBase* (*event)(void*) = nullptr;
};

struct FieldInfo {
  std::string name;
  const ValueType* type;
  bool designer;  // set in scene data; run-time fields are never loaded or copied
  std::function<void*(void*)> access;  // self (the described type) -> the field
};

struct OperationInfo {
  std::string name;
  ArgumentKind argument;
  std::function<void(Object&, const Argument&)> invoke;
};

enum class TypeCategory { Other, Entity, Component, Asset, Record };

// The short forms of a value-reference record in files: a plain value sets `constant` and
// switches `mode` (an int or bool field) to `constantMode`; `{"asset": path}` sets `asset` and
// switches `mode` to `assetMode`.
struct ShortForm {
  std::string mode;
  int64_t constantMode = 0;
  std::string constant;
  int64_t assetMode = 1;
  std::string asset;
};

// Something a component calls on in its scene: a component it reaches through a manager's static
// instance, or an entity it finds by name. The design rules warn about a scene without it, and the
// reference lists it on the component's page.
struct SceneNeed {
  enum class Kind { Component, EntityNamed };
  Kind kind = Kind::Component;
  std::string name;  // a registered component type, or the entity's name
  std::string why;   // what the needing component does with it: "plays its damage sounds"
};

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  TypeCategory category = TypeCategory::Other;
  uint32_t hookMask = 0;
  std::function<std::unique_ptr<Object>()> createObject;  // components and assets that can be made
  void* (*fromObject)(Object*) = nullptr;                 // Object* -> the described type
  std::function<void*()> createRecord;  // records: new T (delete with destroyRecord)
  void (*destroyRecord)(void*) = nullptr;
  std::vector<FieldInfo> fields;  // this type's own, in declared order
  std::vector<OperationInfo> operations;
  std::optional<ShortForm> shortForm;  // records only
  std::vector<SceneNeed> needs;        // this type's own; its bases' needs hold too
  bool keptAcrossScenes = false;       // a manager whose instance survives scene loads

  bool IsA(const TypeInfo& other) const;
  // Searches this type, then its bases.
  const FieldInfo* FindField(const std::string& field) const;
  const OperationInfo* FindOperation(const std::string& operation) const;
  // Visits every field, bases first, with a pointer to it inside `self` (an object of this type).
  void ForEachField(Object& object,
                    const std::function<void(const FieldInfo&, void*)>& visit) const;
  void ForEachRecordField(void* record,
                          const std::function<void(const FieldInfo&, void*)>& visit) const;
  // The chain from the root base down to this type.
  std::vector<const TypeInfo*> Chain() const;
};

}  // namespace Velmora

#pragma once
// Maps type names (as written in scene and asset files) to their descriptions.
#include <string>
#include <vector>

#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class TypeRegistry {
 public:
  static const TypeInfo* Find(const std::string& name);
  static std::vector<const TypeInfo*> All();
  static bool Add(const TypeInfo& type);
  // Builds, once, the descriptions of every record the registered types hold (in fields, lists and
  // other records), which are otherwise made the first time one is read or written: so a first
  // save in the middle of play builds none.
  static void DescribeHeldRecords();

  template <class T>
  static bool Register() {
    return Add(TypeOf<T>());
  }
};

#define VELMORA_REGISTER_CONCAT2(a, b) a##b
#define VELMORA_REGISTER_CONCAT(a, b) VELMORA_REGISTER_CONCAT2(a, b)
// In a .cpp file: makes the type known by name to files and the inspector.
#define VELMORA_REGISTER(Class)                                                                 \
  [[maybe_unused]] static const bool VELMORA_REGISTER_CONCAT(velmoraRegistered_, __COUNTER__) = \
      ::Velmora::TypeRegistry::Register<Class>()

}  // namespace Velmora

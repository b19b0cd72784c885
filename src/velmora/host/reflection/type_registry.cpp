#include "velmora/host/reflection/type_registry.h"

#include <map>

namespace Velmora {
namespace {

// Never destroyed, like the types it names.
std::map<std::string, const TypeInfo*>& types() {
  static auto* t = new std::map<std::string, const TypeInfo*>;
  return *t;
}

}  // namespace

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  auto it = types().find(name);
  return it == types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> all;
  for (auto& [name, type] : types()) all.push_back(type);
  return all;
}

bool TypeRegistry::Add(const TypeInfo& type) {
  types()[type.name] = &type;
  return true;
}

}  // namespace Velmora

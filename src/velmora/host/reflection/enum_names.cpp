/*
 * Keeps one process-wide table from enum type to its names and searches it in both directions.
 */
#include "velmora/host/reflection/enum_names.h"

#include <map>

namespace Velmora {
namespace {

// Never destroyed: registrations run during static initialisation, reads until exit.
std::map<std::type_index, EnumNames>& Table() {
  static auto* table = new std::map<std::type_index, EnumNames>;
  return *table;
}

}  // namespace

std::optional<int64_t> EnumNames::ValueOf(std::string_view name) const {
  for (const auto& [n, v] : entries) {
    if (n == name) return v;
  }
  return std::nullopt;
}

// When two names share a value, the first declared wins. The pointer refers into this object's
// entries.
const std::string* EnumNames::NameOf(int64_t value) const {
  for (const auto& [n, v] : entries) {
    if (v == value) return &n;
  }
  return nullptr;
}

std::string EnumNames::List() const {
  std::string list;
  for (const auto& [n, v] : entries) list += (list.empty() ? "" : ", ") + n;
  return list;
}

// Registering a type again replaces its names. The constant true lets the macro run this as a
// static initialiser.
bool EnumNameRegistry::Register(std::type_index type, EnumNames names) {
  Table()[type] = std::move(names);
  return true;
}

const EnumNames* EnumNameRegistry::Find(std::type_index type) {
  auto it = Table().find(type);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace Velmora

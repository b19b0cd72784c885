/*
 * Descriptions are kept in one process-wide map, filled as types register and read by name
 * afterwards. The map holds pointers, not copies, so a registered description must outlive its
 * use.
 */
#include "velmora/host/reflection/type_registry.h"

#include <map>
#include <set>

namespace Velmora {
namespace {

// Never destroyed, like the types it names.
std::map<std::string, const TypeInfo*>& types() {
  // Built on first call, so registrations that run while static variables are being set up find it
  // ready, whatever their order.
  static auto* t = new std::map<std::string, const TypeInfo*>;
  return *t;
}

void DescribeRecordsOf(const TypeInfo& type, std::set<const TypeInfo*>& seen);

void DescribeRecordsIn(const ValueType& value, std::set<const TypeInfo*>& seen) {
  if (value.kind == ValueKind::Record && value.record) DescribeRecordsOf(value.record(), seen);
  if (value.kind == ValueKind::List && value.element) DescribeRecordsIn(*value.element(), seen);
}

void DescribeRecordsOf(const TypeInfo& type, std::set<const TypeInfo*>& seen) {
  // Stops the recursion when a record holds a list of its own type, and skips records already
  // reached by another path.
  if (!seen.insert(&type).second) return;
  if (type.base) DescribeRecordsOf(*type.base, seen);
  for (const FieldInfo& f : type.fields) {
    if (f.type) DescribeRecordsIn(*f.type, seen);
  }
}

}  // namespace

void TypeRegistry::DescribeHeldRecords() {
  // The walk runs in the initialiser of a static, so types registered after the first call are not
  // visited.
  static const bool described = [] {
    std::set<const TypeInfo*> seen;
    for (auto& [name, type] : types()) DescribeRecordsOf(*type, seen);
    return true;
  }();
  (void)described;
}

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
  // A later type of the same name replaces the earlier one.
  types()[type.name] = &type;
  return true;
}

}  // namespace Velmora

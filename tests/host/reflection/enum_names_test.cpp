// Every enum a designer sets in a scene file can be written by name: each one reachable from the
// designer fields of the library's registered types has its names declared.
#include "velmora/host/reflection/enum_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "support/type_reference_sources.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

void Unnamed(const ValueType& type, std::set<const TypeInfo*>& seen, std::set<std::string>& out) {
  if (type.kind == ValueKind::List) return Unnamed(*type.element(), seen, out);
  if (type.kind == ValueKind::Enum && !(type.enumNames && type.enumNames())) out.insert(type.name);
  if (type.kind != ValueKind::Record || !seen.insert(&type.record()).second) return;
  for (const FieldInfo& f : type.record().fields) {
    if (f.designer) Unnamed(*f.type, seen, out);
  }
}

TEST(EnumNamesTest, EveryDesignerEnumOfTheLibraryHasNames) {
  const TypeReferenceSources sources =
      Testing::ReadTypeReferenceSources(std::string(VELMORA_SOURCE_DIR) + "/src/velmora");
  std::set<const TypeInfo*> seen;
  std::set<std::string> unnamed;
  for (const TypeInfo* type : TypeRegistry::All()) {
    if (sources.folder(type->name).empty()) continue;  // a test's own type
    for (const TypeInfo* t : type->Chain()) {
      for (const FieldInfo& f : t->fields) {
        if (f.designer) Unnamed(*f.type, seen, unnamed);
      }
    }
  }
  EXPECT_THAT(unnamed, ::testing::IsEmpty())
      << "declare VELMORA_ENUM_NAMES(Type, ...) beside the type's registration";
}

TEST(EnumNamesTest, NamesMapBothWays) {
  enum class Way { North = 0, East = 1, South = 5 };
  EnumNames names{{{"North", 0}, {"East", 1}, {"South", 5}}};
  EXPECT_EQ(names.ValueOf("South"), 5);
  EXPECT_EQ(names.ValueOf("West"), std::nullopt);
  EXPECT_EQ(*names.NameOf(1), "East");
  EXPECT_EQ(names.NameOf(2), nullptr);
  EXPECT_EQ(names.List(), "North, East, South");
}

}  // namespace
}  // namespace Velmora

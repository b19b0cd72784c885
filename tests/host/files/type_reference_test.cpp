// docs/components.md is written from the reflection descriptions; this fails when a type, field,
// default or operation changed and the page was not written again (scripts/make_reference.sh).
#include "velmora/host/files/type_reference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/type_reference_sources.h"

namespace Velmora {
namespace {

const std::filesystem::path kReferenceRoot = VELMORA_SOURCE_DIR;

TEST(TypeReference, TheCheckedInComponentReferenceIsCurrent) {
  std::ifstream in(kReferenceRoot / "docs/components.md");
  std::stringstream checkedIn;
  checkedIn << in.rdbuf();
  const std::string current =
      TypeReferenceMarkdown(Testing::ReadTypeReferenceSources(kReferenceRoot / "src/velmora"));
  EXPECT_TRUE(checkedIn.str() == current)
      << "docs/components.md is out of date: run scripts/make_reference.sh";
}

TEST(TypeReference, EveryRegisteredTypeHasItsFieldsAndDescription) {
  const std::string text =
      TypeReferenceMarkdown(Testing::ReadTypeReferenceSources(kReferenceRoot / "src/velmora"));
  // A component, its designer and run-time fields with defaults, an operation, a nested record.
  EXPECT_NE(text.find("### `BaseCharacter`"), std::string::npos);
  EXPECT_NE(text.find("| `DisableOnDie` | bool | `true` | scene data |"), std::string::npos);
  EXPECT_NE(text.find("| `_isAlive` | bool | `false` | run time |"), std::string::npos);
  EXPECT_NE(text.find("### `FloatReference`"), std::string::npos);
  EXPECT_EQ(text.find("FileTestHealth"), std::string::npos);  // a test's own type is left out
  EXPECT_NE(text.find("| FloatReference::MathTypeEnum | Random, FromList, Add, Multiply |"),
            std::string::npos)
      << text.substr(text.find("## Enums"));
}

}  // namespace
}  // namespace Velmora

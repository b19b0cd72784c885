// Key names, as recordings and designers write them, read back to the same keys.
#include "velmora/host/input/key_code.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(KeyCode, EveryNamedKeyReadsBackFromItsNameAndPrintableKeysKeepTheirAscii) {
  int named = 0;
  for (int value = 1; value < 1100; ++value) {
    const auto key = static_cast<KeyCode>(value);
    const std::string name = KeyCodeName(key);
    if (name == "None") continue;
    ++named;
    EXPECT_EQ(KeyCodeFromName(name), key) << name;
  }
  EXPECT_GT(named, 90);
  EXPECT_EQ(static_cast<int>(KeyCode::Y), 'y');
  EXPECT_EQ(static_cast<int>(KeyCode::Alpha7), '7');
  EXPECT_STREQ(KeyCodeName(KeyCode::KeypadPlus), "KeypadPlus");
  EXPECT_EQ(KeyCodeFromName("space"), KeyCode::None);  // names are exact
}

}  // namespace
}  // namespace Velmora

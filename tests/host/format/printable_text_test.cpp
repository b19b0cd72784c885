// Text from files shown safely: control characters and invalid UTF-8 become "\xNN".
#include "velmora/host/format/printable_text.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(PrintableText, QuotesControlCharactersAndInvalidUtf8AndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string shown;
    bool validUtf8;
  };
  // Being valid and being printable are separate: a bell or the two-byte control character c2 85
  // is valid UTF-8 but is still escaped. The nul case passes its length of 8, since the text would
  // otherwise end at the nul.
  const Case cases[] = {
      {"Goblin 1", "Goblin 1", true},
      {"\xc3\xa9p\xc3\xa9\xe2\x82\xac \xf0\x9f\x90\x89",
       "\xc3\xa9p\xc3\xa9\xe2\x82\xac \xf0\x9f\x90\x89", true},
      {"bell\a tab\t esc\x1b[2J del\x7f", "bell\\x07 tab\\x09 esc\\x1b[2J del\\x7f", true},
      {"c1 \xc2\x85 end", "c1 \\xc2\\x85 end", true},
      {std::string("nul \0 in", 8), "nul \\x00 in", true},
      {"bad \xff\xfe", "bad \\xff\\xfe", false},
      {"cut \xe2\x82", "cut \\xe2\\x82", false},
      {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf", false},
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80", false},
  };
  // Invalid input is escaped byte by byte, so a sequence cut short after two bytes shows both of
  // them.
  for (const Case& c : cases) {
    EXPECT_EQ(PrintableText(c.text), c.shown);
    EXPECT_EQ(IsValidUtf8(c.text), c.validUtf8) << c.shown;
  }
}

}  // namespace
}  // namespace Velmora

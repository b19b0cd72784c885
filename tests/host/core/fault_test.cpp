// Walking a designer list under the error rule: a bad entry does not stop the entries after it.
#include "velmora/host/core/fault.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora {
namespace {

TEST(FaultTest, EntryFaultsLetTheWalkGoOnAndRaiseTheFirstNamingItsEntry) {
  std::vector<int> visited;
  EntryFaults faults;
  for (int i = 0; i < 4; ++i) {
    faults.Run("_List", static_cast<size_t>(i), [&] {
      if (i == 1 || i == 2) throw MissingReference("Entity");
      visited.push_back(i);
    });
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 3}));
  try {
    faults.Raise();
    FAIL() << "no fault raised";
  } catch (const Fault& fault) {
    EXPECT_STREQ(fault.what(), "_List[1]: missing reference: Entity");
  }
  EntryFaults none;
  none.Run("_List", 0, [] {});
  EXPECT_NO_THROW(none.Raise());
}

}  // namespace
}  // namespace Velmora

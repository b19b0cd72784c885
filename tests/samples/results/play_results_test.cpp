// A level's saved results: every play counted, the last one kept, the best score of any play, the
// best time and stars of wins only; entries found by their level's name.
#include <gtest/gtest.h>

#include "velmora/samples/results/play_results.h"

namespace Velmora {
namespace {

TEST(PlayResultsTest, AQuickerWinIsTheBestTimeAndASlowerOneIsNot) {
  LevelResult r;
  r.Add(true, 0, 90, 1);
  r.Add(true, 0, 70, 2);
  r.Add(true, 0, 80, 1);
  r.Add(false, 0, 10, 0);
  EXPECT_FLOAT_EQ(r._BestTime, 70);
  EXPECT_EQ(r._BestStars, 2);
  EXPECT_EQ(r._Plays, 4);
  EXPECT_EQ(r._Wins, 3);
  EXPECT_FLOAT_EQ(r._LastTime, 10);
}

TEST(PlayResultsTest, EachLevelHasOneEntryFoundByItsName) {
  PlayResults results;
  results.For("a").Add(true, 5, 10, 1);
  results.For("b").Add(false, 3, 20, 0);
  results.For("a").Add(false, 9, 30, 0);
  ASSERT_EQ(results._Levels.size(), 2u);
  EXPECT_EQ(results.Find("a")->_Plays, 2);
  EXPECT_EQ(results.Find("a")->_BestScore, 9);  // a lost play's score counts too
  EXPECT_EQ(results.Find("c"), nullptr);
}

}  // namespace
}  // namespace Velmora

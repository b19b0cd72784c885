// Fault lines in the log: a fault that comes back every frame is written once and then counted, so
// a run with one broken entity keeps a log a game maker can read.
#include "velmora/host/core/log.h"

#include <gtest/gtest.h>

#include "velmora/host/core/fault.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

// Faults every frame with a message of its choosing.
class Broken : public Component {
  VELMORA_OBJECT(Broken, Component)

 public:
  std::string message = "missing reference: Entity";

 protected:
  void OnFrame() override { throw Fault(message); }
};

TEST(LogTest, ARepeatedFaultIsWrittenOnceAndCountedWhileOthersKeepTheirOwnLine) {
  Testing::TestWorld t;
  t.MakeWith<Broken>("Lamp");
  Broken& other = t.MakeWith<Broken>("Door");
  t.Step(100);
  other.message = "index 3 out of range (size 2)";  // the same component, another fault
  t.Step(50);

  const Log& log = t->GetLog();
  EXPECT_EQ(t.Faults(), (std::vector<std::string>{
                            "Fault in Broken.OnFrame on \"Lamp\": missing reference: Entity",
                            "Fault in Broken.OnFrame on \"Door\": missing reference: Entity",
                            "Fault in Broken.OnFrame on \"Door\": index 3 out of range (size 2)",
                        }));
  ASSERT_EQ(log.DistinctFaults().size(), 3u);
  EXPECT_EQ(log.DistinctFaults()[0].repeats, 149u);
  EXPECT_EQ(log.DistinctFaults()[1].repeats, 99u);
  EXPECT_EQ(log.DistinctFaults()[2].repeats, 49u);
  EXPECT_EQ(log.FaultCount(), 3u);
  EXPECT_EQ(log.RepeatCount(), 297u);
  EXPECT_EQ(t.FaultOccurrences(), 300u);
  EXPECT_EQ(Log::RepeatedText(log.RepeatCount()), " (repeated 297 times)");
  EXPECT_EQ(Log::RepeatedText(1), " (repeated 1 time)");
  EXPECT_EQ(Log::RepeatedText(0), "");

  t.ClearLog();  // a cleared log writes the fault again
  t.Step();
  EXPECT_EQ(t.Faults().size(), 2u);
}

}  // namespace
}  // namespace Velmora

#include "velmora/host/testing/test_world.h"

namespace Velmora::Testing {

TestWorld::TestWorld(uint64_t seed, float delta) : delta_(delta) { world_.GetRandom().Seed(seed); }

Entity& TestWorld::Make(const std::string& name, Entity* parent) {
  return world_.CreateEntity(name, parent);
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_.Step(delta_);
}

void TestWorld::StepWith(float delta, int frames) {
  for (int i = 0; i < frames; ++i) world_.Step(delta);
}

void TestWorld::StepSeconds(float seconds) {
  // The target counts from the current time, and the last frame may pass it: at normal time scale,
  // 0.6 seconds with a delta of 0.25 takes three frames.
  const float end = world_.GetTime().TimeSinceStart() + seconds;
  while (world_.GetTime().TimeSinceStart() < end) world_.Step(delta_);
}

std::vector<std::string> TestWorld::LogLines() const {
  std::vector<std::string> lines;
  for (const auto& e : LogEntries()) lines.push_back(e.text);
  return lines;
}

size_t TestWorld::FaultOccurrences() const {
  const Log& log = world_.GetLog();
  return log.FaultCount() + log.RepeatCount();
}

std::vector<std::string> TestWorld::Faults() const {
  std::vector<std::string> lines;
  for (const auto& e : LogEntries()) {
    if (e.level == LogLevel::Fault || e.level == LogLevel::Error) lines.push_back(e.text);
  }
  return lines;
}

}  // namespace Velmora::Testing

#pragma once
// A world built in code for tests: step frames with a chosen delta, read the log. Gameplay tests
// stay short: make entities, add components, step, and check state and log lines.
#include <string>
#include <vector>

#include "velmora/host/scene/world.h"

namespace Velmora::Testing {

class TestWorld {
 public:
  explicit TestWorld(uint64_t seed = 1, float delta = 1.f / 60.f);

  World& GetWorld() { return world_; }
  World* operator->() { return &world_; }

  Entity& Make(const std::string& name, Entity* parent = nullptr);
  template <class T>
  T& Add(Entity& entity) {
    return entity.AddComponent<T>();
  }
  // An entity with one component, the most common test shape.
  template <class T>
  T& MakeWith(const std::string& name, Entity* parent = nullptr) {
    return Make(name, parent).AddComponent<T>();
  }

  void SetDelta(float delta) { delta_ = delta; }
  float Delta() const { return delta_; }
  void Step(int frames = 1);
  void StepWith(float delta, int frames = 1);
  // Steps whole frames until at least `seconds` of scaled time have passed.
  void StepSeconds(float seconds);

  const std::vector<LogEntry>& LogEntries() const { return world_.GetLog().Entries(); }
  std::vector<std::string> LogLines() const;
  std::vector<std::string> Faults() const;
  // Every fault that happened, repeats of a line already written included.
  size_t FaultOccurrences() const;
  bool LogContains(const std::string& fragment) const { return world_.GetLog().Contains(fragment); }
  void ClearLog() { world_.GetLog().Clear(); }

 private:
  World world_;
  float delta_;
};

}  // namespace Velmora::Testing

#pragma once
// A component that writes every hook it receives into a shared journal, for order tests.
#include <string>
#include <vector>

#include "velmora/host/scene/world.h"

namespace Velmora::Testing {

struct Journal {
  std::vector<std::string> lines;
  // The label the next Recorder takes at construction, so its create hook is already labelled.
  std::string nextLabel = "r";
  bool recordPhysics = false;
  void Note(const std::string& line) { lines.push_back(line); }
  // The lines that start with `prefix` (one recorder's view).
  std::vector<std::string> Of(const std::string& prefix) const;
  void Clear() {
    lines.clear();
    recordPhysics = false;
  }
};

Journal& TheJournal();

class Recorder : public Component {
  VELMORA_OBJECT(Recorder, Component)

 public:
  Recorder() : label(TheJournal().nextLabel) {}
  std::string label;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnPhysicsStep() override {
    if (TheJournal().recordPhysics) Note("physics");
  }
  void OnSceneLoaded(const std::string& scene) override { Note("loaded " + scene); }

 private:
  void Note(const std::string& what) { TheJournal().Note(label + ":" + what); }
};

}  // namespace Velmora::Testing

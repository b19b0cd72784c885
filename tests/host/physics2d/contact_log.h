#pragma once
// A component that writes down every trigger and collision hook its entity hears, as
// "<kind> <other entity>", with where its own entity was at that moment. The 2D and 3D tests share
// it.
#include <algorithm>
#include <string>
#include <vector>

#include "velmora/host/scene/world.h"

namespace Velmora::Testing {

class ContactLog : public Component {
  VELMORA_OBJECT(ContactLog, Component)

  struct Line {
    std::string text;
    Vector3 position;
  };
  std::vector<Line> lines;

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
  }
  int Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; }));
  }
  // The texts with runs of one repeated line folded to "<line> xN".
  std::vector<std::string> Folded() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size();) {
      size_t j = i;
      while (j < lines.size() && lines[j].text == lines[i].text) ++j;
      out.push_back(j - i == 1 ? lines[i].text : lines[i].text + " x" + std::to_string(j - i));
      i = j;
    }
    return out;
  }
  // Folded() over the lines about one other entity.
  std::vector<std::string> About(const std::string& other) const {
    ContactLog view;
    for (const auto& l : lines) {
      if (l.text.size() > other.size() &&
          l.text.compare(l.text.size() - other.size() - 1, std::string::npos, " " + other) == 0) {
        view.lines.push_back(l);
      }
    }
    return view.Folded();
  }
  const Line* Find(const std::string& text) const {
    for (const auto& l : lines) {
      if (l.text == text) return &l;
    }
    return nullptr;
  }
  void Clear() { lines.clear(); }

 protected:
  void OnTriggerEnter2D(Entity& o) override { Note("enter", o); }
  void OnTriggerStay2D(Entity& o) override { Note("stay", o); }
  void OnTriggerExit2D(Entity& o) override { Note("exit", o); }
  void OnCollisionEnter2D(Entity& o) override { Note("hit", o); }
  void OnCollisionExit2D(Entity& o) override { Note("part", o); }
  void OnTriggerEnter3D(Entity& o) override { Note("enter", o); }
  void OnTriggerStay3D(Entity& o) override { Note("stay", o); }
  void OnTriggerExit3D(Entity& o) override { Note("exit", o); }
  void OnCollisionEnter3D(Entity& o) override { Note("hit", o); }
  void OnCollisionExit3D(Entity& o) override { Note("part", o); }

 private:
  void Note(const char* kind, Entity& other) {
    lines.push_back({std::string(kind) + " " + other.Name(), GetTransform().Position()});
  }
};

}  // namespace Velmora::Testing

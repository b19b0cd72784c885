#pragma once
// The input events of a run, frame by frame, as a text file. The same events fed at the same
// frames (with the same frame deltas) replay the run exactly.
//
//   velmora-input 1
//   # <frame> <kind> <arguments>; frames never decrease; positions are pixels, y up
//   0 delta 0.016666668
//   12 key-down Space
//   12 key-up Space
//   30 mouse-move 640 360
//   30 mouse-down 0 640 360          (button, x, y; mouse-up alike)
//   41 finger-down 1 100.5 200       (finger id, x, y; finger-move, finger-up, finger-cancel alike)
//
// A "delta" line gives the unscaled frame delta from that frame on (a positive, finite number of
// seconds); key names are those of KeyCodeName. Floats are written in the shortest form that reads
// back to the same value.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/host/input/input_event.h"

namespace Velmora {

class InputRecording {
 public:
  // Throws Fault naming the file and line of the first bad line, or when it cannot be read.
  static InputRecording Load(const std::string& path);
  static InputRecording Parse(std::string_view text, const std::string& source);
  std::string ToText() const;
  // Throws Fault when the file cannot be written.
  void Save(const std::string& path) const;

  void Add(int64_t frame, const InputEvent& event);
  void SetDelta(int64_t frame, float delta);

  // The events taken in at that frame, in order; empty for a frame without any.
  const std::vector<InputEvent>& EventsAt(int64_t frame) const;
  // The frame delta in force at that frame, if the recording gives one.
  std::optional<float> DeltaAt(int64_t frame) const;
  // The last frame with an event or a delta; -1 when empty.
  int64_t LastFrame() const;
  size_t EventCount() const;
  const std::map<int64_t, std::vector<InputEvent>>& Frames() const { return frames_; }
  const std::map<int64_t, float>& Deltas() const { return deltas_; }

  // One line of the file format (no newline).
  static std::string FormatEvent(int64_t frame, const InputEvent& event);
  static std::string FormatDelta(int64_t frame, float delta);
  static constexpr std::string_view kHeader = "velmora-input 1";

 private:
  std::map<int64_t, std::vector<InputEvent>> frames_;
  std::map<int64_t, float> deltas_;
};

}  // namespace Velmora

#pragma once
// Writes the input a run takes in to a recording file as it goes, one frame at a time, so a run
// that is killed still leaves every finished frame on disk.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "velmora/host/input/input_event.h"

namespace Velmora {

class InputRecorder {
 public:
  // Creates (or replaces) the file; throws Fault when it cannot.
  explicit InputRecorder(const std::string& path);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Starts a frame: writes its delta when it differs from the last one written.
  void BeginFrame(int64_t frame, float delta);
  void Note(int64_t frame, const InputEvent& event);
  // Puts the lines written so far on disk.
  void Flush();
  const std::string& Path() const { return path_; }

 private:
  void WriteLine(const std::string& line);

  std::string path_;
  std::FILE* file_ = nullptr;
  std::optional<float> lastDelta_;
};

}  // namespace Velmora

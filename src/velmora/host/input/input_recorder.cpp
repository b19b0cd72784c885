/*
 * Writes a run's input as text lines in InputRecording's format, so that Parse can read the file
 * back.
 */
#include "velmora/host/input/input_recorder.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/input/input_recording.h"

namespace Velmora {

InputRecorder::InputRecorder(const std::string& path) : path_(path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) throw Fault(path + ": cannot be written");
  WriteLine(std::string(InputRecording::kHeader));
}

InputRecorder::~InputRecorder() {
  if (file_) std::fclose(file_);
}

void InputRecorder::BeginFrame(int64_t frame, float delta) {
  // An empty lastDelta_ makes the first frame write its delta. Deltas of 0.02, 0.02 and 0.01 at
  // frames 0, 1 and 2 give lines for 0 and 2.
  if (lastDelta_ && *lastDelta_ == delta) return;
  lastDelta_ = delta;
  WriteLine(InputRecording::FormatDelta(frame, delta));
}

void InputRecorder::Note(int64_t frame, const InputEvent& event) {
  WriteLine(InputRecording::FormatEvent(frame, event));
}

void InputRecorder::Flush() { std::fflush(file_); }

void InputRecorder::WriteLine(const std::string& line) {
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
}

}  // namespace Velmora

#include "velmora/host/input/input_recording.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "velmora/host/core/fault.h"
#include "velmora/host/format/float_text.h"
#include "velmora/host/format/printable_text.h"

namespace Velmora {
namespace {

struct KindName {
  InputEventKind kind;
  const char* name;
};

constexpr KindName kKindNames[] = {
    {InputEventKind::KeyDown, "key-down"},       {InputEventKind::KeyUp, "key-up"},
    {InputEventKind::MouseMove, "mouse-move"},   {InputEventKind::MouseDown, "mouse-down"},
    {InputEventKind::MouseUp, "mouse-up"},       {InputEventKind::MouseWheel, "mouse-wheel"},
    {InputEventKind::FingerDown, "finger-down"}, {InputEventKind::FingerMove, "finger-move"},
    {InputEventKind::FingerUp, "finger-up"},     {InputEventKind::FingerCancel, "finger-cancel"},
};

const char* KindText(InputEventKind kind) {
  for (const auto& k : kKindNames) {
    if (k.kind == kind) return k.name;
  }
  return "?";
}

std::string FloatText(float v) {
  char buffer[kFloatTextMax];
  return std::string(buffer, FloatToChars(buffer, v));
}

// The words are views into the line, so its text must outlive them. Runs of spaces and tabs count
// as one gap, and a blank line gives no words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A word of the file as a message shows it.
std::string Quoted(std::string_view word) { return "\"" + PrintableText(word) + "\""; }

class LineReader {
 public:
  LineReader(const std::string& source, int line) : source_(source), line_(line) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw Fault(source_ + ":" + std::to_string(line_) + ": " + what);
  }
  template <class N>
  N Number(std::string_view word, const char* what) const {
    N value{};
    auto [end, error] = NumberFromChars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
      Fail(std::string("bad ") + what + " " + Quoted(word));
    }
    return value;
  }

 private:
  // Held by reference, so the source name must outlive the reader.
  const std::string& source_;
  int line_;
};

}  // namespace

std::string InputRecording::FormatEvent(int64_t frame, const InputEvent& e) {
  std::string line = std::to_string(frame) + " " + KindText(e.kind);
  switch (e.kind) {
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
      return line + " " + KeyCodeName(e.key);
    case InputEventKind::MouseMove:
    case InputEventKind::MouseWheel:
      return line + " " + FloatText(e.position.x) + " " + FloatText(e.position.y);
    default:
      return line + " " + std::to_string(e.id) + " " + FloatText(e.position.x) + " " +
             FloatText(e.position.y);
  }
}

std::string InputRecording::FormatDelta(int64_t frame, float delta) {
  return std::to_string(frame) + " delta " + FloatText(delta);
}

InputRecording InputRecording::Parse(std::string_view text, const std::string& source) {
  InputRecording recording;
  int lineNumber = 0;
  bool sawHeader = false;
  int64_t lastFrame = 0;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineReader reader(source, lineNumber);
    std::vector<std::string_view> w = Words(line);
    if (w.empty() || w[0].front() == '#') continue;
    if (!sawHeader) {
      if (w.size() != 2 || w[0] != "velmora-input") reader.Fail("not a Velmora input recording");
      if (w[1] != "1") reader.Fail("unsupported version " + Quoted(w[1]));
      sawHeader = true;
      continue;
    }
    if (w.size() < 2) reader.Fail("expected a frame and an event");
    const auto frame = reader.Number<int64_t>(w[0], "frame");
    if (frame < lastFrame)
      reader.Fail("frame " + std::to_string(frame) + " comes after a later one");
    lastFrame = frame;
    auto expect = [&](size_t count) {
      if (w.size() != count) {
        reader.Fail(Quoted(w[1]) + " takes " + std::to_string(count - 2) + " values");
      }
    };
    if (w[1] == "delta") {
      expect(3);
      // The same rule as the player's --delta: a frame must move time forward.
      const auto delta = reader.Number<float>(w[2], "delta");
      if (!(delta > 0) || !std::isfinite(delta)) {
        reader.Fail("delta " + Quoted(w[2]) + " is not a positive number of seconds");
      }
      recording.SetDelta(frame, delta);
      continue;
    }
    const KindName* kind = nullptr;
    for (const auto& k : kKindNames) {
      if (w[1] == k.name) kind = &k;
    }
    if (!kind) reader.Fail("unknown event " + Quoted(w[1]));
    InputEvent e;
    e.kind = kind->kind;
    if (e.kind == InputEventKind::KeyDown || e.kind == InputEventKind::KeyUp) {
      expect(3);
      e.key = KeyCodeFromName(w[2]);
      if (e.key == KeyCode::None) reader.Fail("unknown key " + Quoted(w[2]));
    } else if (e.kind == InputEventKind::MouseMove || e.kind == InputEventKind::MouseWheel) {
      expect(4);
      e.position = {reader.Number<float>(w[2], "x"), reader.Number<float>(w[3], "y")};
    } else {
      expect(5);
      e.id = reader.Number<int>(w[2], e.IsFinger() ? "finger id" : "button");
      e.position = {reader.Number<float>(w[3], "x"), reader.Number<float>(w[4], "y")};
    }
    recording.Add(frame, e);
  }
  if (!sawHeader) throw Fault(source + ": not a Velmora input recording (empty)");
  return recording;
}

InputRecording InputRecording::Load(const std::string& path) {
  std::error_code ec;
  // With the error code a failing status does not throw; a missing file passes both checks below
  // and fails when opened.
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) throw Fault(path + ": is a folder, not an input file");
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    throw Fault(path + ": is not a regular file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Fault(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

std::string InputRecording::ToText() const {
  std::string text = std::string(kHeader) + "\n";
  auto event = frames_.begin();
  auto delta = deltas_.begin();
  // Merge by frame; a frame's delta line comes before its events.
  while (event != frames_.end() || delta != deltas_.end()) {
    // Taking the smaller frame first keeps the frames from decreasing, as Parse demands. Deltas at
    // 0 and 12 with events at 5 and 12 come out as delta 0, events 5, delta 12, events 12.
    if (delta != deltas_.end() && (event == frames_.end() || delta->first <= event->first)) {
      text += FormatDelta(delta->first, delta->second) + "\n";
      ++delta;
    } else {
      for (const InputEvent& e : event->second) text += FormatEvent(event->first, e) + "\n";
      ++event;
    }
  }
  return text;
}

void InputRecording::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << ToText();
  // Flushing first brings buffered write errors into the stream state, so the one check covers
  // opening, writing and flushing.
  out.flush();
  if (!out) throw Fault(path + ": cannot be written");
}

void InputRecording::Add(int64_t frame, const InputEvent& event) {
  frames_[frame].push_back(event);
}

void InputRecording::SetDelta(int64_t frame, float delta) { deltas_[frame] = delta; }

const std::vector<InputEvent>& InputRecording::EventsAt(int64_t frame) const {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::vector<InputEvent> kNone;
  auto it = frames_.find(frame);
  return it == frames_.end() ? kNone : it->second;
}

std::optional<float> InputRecording::DeltaAt(int64_t frame) const {
  // upper_bound finds the first delta after the frame, so the one before it is in force. With
  // deltas at 0 and 10, frame 5 gets the one from 0; a frame before the first delta gets none.
  auto it = deltas_.upper_bound(frame);
  if (it == deltas_.begin()) return std::nullopt;
  return std::prev(it)->second;
}

int64_t InputRecording::LastFrame() const {
  int64_t last = -1;
  if (!frames_.empty()) last = frames_.rbegin()->first;
  if (!deltas_.empty()) last = std::max(last, deltas_.rbegin()->first);
  return last;
}

size_t InputRecording::EventCount() const {
  size_t count = 0;
  for (const auto& [frame, events] : frames_) count += events.size();
  return count;
}

}  // namespace Velmora

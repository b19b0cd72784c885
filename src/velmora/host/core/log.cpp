#include "velmora/host/core/log.h"

#include <algorithm>

namespace Velmora {

void Log::Fault(const std::string& component, const std::string& hook, const std::string& entity,
                const std::string& message) {
  std::string text = "Fault in " + component + "." + hook + " on \"" + entity + "\": " + message;
  const auto [it, first] = faultIndex_.try_emplace(text, distinct_.size());
  if (!first) {
    ++distinct_[it->second].repeats;
    ++repeats_;
    return;
  }
  distinct_.push_back({text, 0});
  Write(LogLevel::Fault, std::move(text));
}

void Log::Write(LogLevel level, std::string text) {
  if (level == LogLevel::Error || level == LogLevel::Fault) ++faults_;
  LogEntry entry{level, std::move(text)};
  // The sink runs before the entry is stored, so Entries() does not hold it yet.
  if (sink_) sink_(entry);
  // With a limit of 100, the write that finds 100 entries drops the oldest 50 and leaves 51;
  // faults_ still counts the dropped ones.
  if (limit_ != 0 && entries_.size() >= limit_) {
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<long>(entries_.size() / 2));
  }
  entries_.push_back(std::move(entry));
}

bool Log::Contains(const std::string& fragment) const { return CountContaining(fragment) > 0; }

size_t Log::CountContaining(const std::string& fragment) const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(),
                    [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; }));
}

void Log::Clear() {
  entries_.clear();
  distinct_.clear();
  faultIndex_.clear();
  faults_ = 0;
  repeats_ = 0;
}

std::string Log::RepeatedText(size_t repeats) {
  if (repeats == 0) return "";
  return " (repeated " + std::to_string(repeats) + (repeats == 1 ? " time)" : " times)");
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Fault:
      return "fault";
  }
  return "?";
}

}  // namespace Velmora

#pragma once
// The debug log: the few messages the game writes, plus one line per fault caught by the host.
// Tests read it back; the player writes it to standard output or a file.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmora {

enum class LogLevel { Info, Warning, Error, Fault };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  // Room for the lines of a usual run, so writing one costs only its text.
  Log() { entries_.reserve(64); }

  void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
  void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
  void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
  // The error rule's line: which component, which hook, which entity, and what went wrong. A fault
  // that repeats (the same line: a missing reference read every frame) is written once and then
  // only counted, so a run with one broken entity keeps a readable log.
  void Fault(const std::string& component, const std::string& hook, const std::string& entity,
             const std::string& message);
  void Write(LogLevel level, std::string text);

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Errors and faults written: what the player's summary reports.
  size_t FaultCount() const { return faults_; }

  // A fault line written once and how many times it came again after that.
  struct RepeatedFault {
    std::string text;
    size_t repeats = 0;
  };
  // Every fault written, in the order first seen, with its count of repeats.
  const std::vector<RepeatedFault>& DistinctFaults() const { return distinct_; }
  // Repeats of every fault together.
  size_t RepeatCount() const { return repeats_; }
  // " (repeated N times)" after a fault's line or count; "" for none.
  static std::string RepeatedText(size_t repeats);
  bool Contains(const std::string& fragment) const;
  size_t CountContaining(const std::string& fragment) const;
  void Clear();

  // Called for every entry as it is written (the player prints through this).
  void SetSink(std::function<void(const LogEntry&)> sink) { sink_ = std::move(sink); }
  // Keep at most this many entries in memory (0 = all); long headless runs cap it.
  void SetMemoryLimit(size_t limit) { limit_ = limit; }

  static const char* LevelName(LogLevel level);

 private:
  std::vector<LogEntry> entries_;
  std::function<void(const LogEntry&)> sink_;
  std::vector<RepeatedFault> distinct_;
  std::unordered_map<std::string, size_t> faultIndex_;  // a fault line to its place in distinct_
  size_t faults_ = 0;
  size_t repeats_ = 0;
  size_t limit_ = 0;
};

}  // namespace Velmora

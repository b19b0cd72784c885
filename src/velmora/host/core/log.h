#pragma once
// The debug log: the few messages the game writes, plus one line per fault caught by the host.
// Tests read it back; the player writes it to standard output or a file.
#include <cstddef>
#include <functional>
#include <string>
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
  // The error rule's line: which component, which hook, which entity, and what went wrong.
  void Fault(const std::string& component, const std::string& hook, const std::string& entity,
             const std::string& message);
  void Write(LogLevel level, std::string text);

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Errors and faults: what the player's summary reports.
  size_t FaultCount() const { return faults_; }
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
  size_t faults_ = 0;
  size_t limit_ = 0;
};

}  // namespace Velmora

#include "player_session.h"

#include <cerrno>
#include <cstring>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {
namespace {

constexpr size_t kLogMemory = 1000;  // long runs keep only the recent entries in memory

std::string LineOf(const LogEntry& entry) {
  switch (entry.level) {
    case LogLevel::Warning:
      return "warning: " + entry.text;
    case LogLevel::Error:
      return "error: " + entry.text;
    default:
      return entry.text;
  }
}

}  // namespace

PlayerSession::PlayerSession(PlayerOptions options) : options_(std::move(options)) {}

PlayerSession::~PlayerSession() {
  world_.reset();  // teardown hooks may still log
  if (log_ && log_ != stdout) std::fclose(log_);
}

void PlayerSession::WriteLine(const std::string& line) {
  std::fputs(line.c_str(), log_);
  std::fputc('\n', log_);
}

void PlayerSession::Load() {
  if (!options_.logFile.empty()) {
    log_ = std::fopen(options_.logFile.c_str(), "w");
    if (!log_) {
      log_ = stdout;
      throw Fault("cannot write the log \"" + options_.logFile + "\": " + std::strerror(errno));
    }
  }
  // Before the first scene: its create hooks may already read saves.
  if (!options_.dataDir.empty()) Storage::SetFolder(options_.dataDir);
  const GameFolder game = GameFolder::Open(options_.path);

  world_ = std::make_unique<World>();
  if (options_.seed) world_->GetRandom().Seed(*options_.seed);
  world_->GetLog().SetMemoryLimit(kLogMemory);
  world_->GetLog().SetSink([this](const LogEntry& entry) { WriteLine(LineOf(entry)); });
  files_ = game.Register(*world_);
  world_->LoadSceneNow(game.FirstScene());
  if (!files_->LastError().empty()) throw Fault(files_->LastError());
}

std::string PlayerSession::Run() {
  for (int64_t frame = 0; frame < options_.frames; ++frame) world_->Step(options_.delta);
  const Time& time = world_->GetTime();
  const std::string summary =
      "frames " + FormatNumber(static_cast<long long>(time.FrameCount())) + ", simulated " +
      FormatNumber(time.UnscaledTimeSinceStart()) + " s, live entities " +
      FormatNumber(static_cast<long long>(world_->LiveEntityCount())) + ", faults " +
      FormatNumber(static_cast<long long>(world_->GetLog().FaultCount()));
  if (log_ != stdout) WriteLine(summary);
  std::fflush(log_);
  return summary;
}

}  // namespace Velmora

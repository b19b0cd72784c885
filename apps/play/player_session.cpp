#include "player_session.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "velmora/core/save/save_status.h"
#include "velmora/host/app/application.h"
#include "velmora/host/app/quit_question.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/debug/debug_tools.h"
#include "velmora/host/debug/live_reload.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/format/printable_text.h"
#include "velmora/host/input/input.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/storage/storage.h"
#include "velmora/host/window/frame_pacer.h"
#include "velmora/host/window/window.h"

namespace Velmora {
namespace {

constexpr size_t kLogMemory = 1000;   // long runs keep only the recent entries in memory
constexpr int64_t kWatchFrames = 30;  // in a window, the files are looked at twice a second
constexpr double kReloadedMessageSeconds = 3;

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
  parkedEditor_.reset();
  world_.reset();  // teardown hooks may still log
  if (log_ && log_ != stdout) std::fclose(log_);
}

void PlayerSession::WriteLine(const std::string& line) {
  if (!log_) return;
  if (held_) {
    held_->push_back(line);
    return;
  }
  // Names and text from game files may hold anything; the terminal gets them quoted.
  std::fputs(PrintableText(line).c_str(), log_);
  std::fputc('\n', log_);
}

// Outputs that would otherwise fail only after the whole run.
void PlayerSession::CheckOutputs() const {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!options_.screenshotFile.empty()) {
    const fs::path parent = fs::path(options_.screenshotFile).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
      throw Fault("--screenshot: no folder \"" + parent.string() + "\" for \"" +
                  options_.screenshotFile + "\"");
    }
    if (fs::is_directory(options_.screenshotFile, ec)) {
      throw Fault("--screenshot: \"" + options_.screenshotFile + "\" is a folder, not a file");
    }
  }
  if (options_.screenshotEvery > 0) {
    fs::create_directories(options_.screenshotDir, ec);
    if (!fs::is_directory(options_.screenshotDir, ec)) {
      throw Fault("--screenshot-every: cannot make the folder \"" + options_.screenshotDir + "\"");
    }
  }
}

void PlayerSession::Load() {
  // Every argument that names something to read is checked before anything is written: a bad
  // PATH or input file leaves the log and the data folder untouched.
  CheckOutputs();
  game_ = GameFolder::Open(options_.path);
  const GameFolder& game = game_;
  if (!options_.inputFile.empty()) {
    recording_ = InputRecording::Load(options_.inputFile);
    // The recorded deltas drive the replay; a different --delta would be silently ignored.
    for (const auto& [frame, recorded] : recording_->Deltas()) {
      if (options_.deltaGiven && recorded != options_.delta) {
        throw Fault("--delta and --input disagree: \"" + options_.inputFile + "\" plays frame " +
                    std::to_string(frame) + " on with a delta of " + FormatNumber(recorded) +
                    " s; leave --delta out");
      }
    }
  }
  if (!options_.logFile.empty()) {
    log_ = std::fopen(options_.logFile.c_str(), "w");
    if (!log_) {
      log_ = stdout;
      throw Fault("cannot write the log \"" + options_.logFile + "\": " + std::strerror(errno));
    }
  }
  // Each line reaches the file as it is written, so a crash or a kill loses none of it.
  std::setvbuf(log_, nullptr, _IOLBF, 0);
  // Before the first scene: its create hooks may already read saves. A folder that cannot take a
  // save stops the run here rather than failing every autosave. Each game saves in its own.
  if (!options_.dataDir.empty()) Storage::SetFolder(options_.dataDir);
  Storage::SetGame(game.Name());
  const int stale = Storage::Prepare();
  const std::vector<std::string> adopted = Storage::AdoptSharedSaves();

  world_ = std::make_unique<World>();
  held_.emplace();
  SetUpWorld(*world_);
  if (!adopted.empty()) {
    std::string names;
    for (const std::string& name : adopted) names += (names.empty() ? "" : ", ") + name;
    world_->GetLog().Info("moved the save(s) " + names + " that every game shared in " +
                          Storage::UserFolder() + " into this game's own folder " +
                          Storage::Folder());
  }
  if (stale > 0) {
    world_->GetLog().Info("removed " + std::to_string(stale) +
                          " temporary file(s) that interrupted saves left in " + Storage::Folder());
  }
  // Input before the first scene, so its hooks already see the replayed state.
  auto& input = world_->GetService<Input>();
  if (recording_) input.Replay(*recording_);
  if (!options_.recordFile.empty()) input.RecordTo(options_.recordFile);
  // A window when a display exists; drawing only when something shows or saves the frames.
  if (!options_.headless) {
    window_ = Window::Open("Velmora - " + game.Name(), options_.screenWidth, options_.screenHeight);
  }
  ShowWorld();
  if (options_.edit) {
    OpenEditor(game.FirstScene());
  } else {
    files_ = game.Register(*world_);
    world_->LoadSceneNow(game.FirstScene());
    if (!files_->LastError().empty()) throw Fault(files_->LastError());
    reload_ = std::make_unique<LiveReload>(*world_, options_.path, files_);
  }
  std::vector<std::string> lines = std::move(*held_);
  held_.reset();
  for (const std::string& line : lines) WriteLine(line);
}

void PlayerSession::SetUpWorld(World& world) {
  Resources::AddFolder(game_.Root());
  // The screen's shape, a phone's if asked for, before the first scene lays out its interface.
  Screen& screen = world.GetService<Screen>();
  screen.SetWindowSize(options_.screenWidth, options_.screenHeight);
  const float* edges = options_.safeInsets;  // left, top, right, bottom
  screen.SetSafeInsets(edges[0], edges[3], edges[2], edges[1]);
  if (options_.seed) world.GetRandom().Seed(*options_.seed);
  world.GetLog().SetMemoryLimit(kLogMemory);
  world.GetLog().SetSink([this](const LogEntry& entry) { WriteLine(LineOf(entry)); });
}

// The shown world draws into the window; its tools answer keys headless too (from recorded
// input). Their help line waits for F1: it would cover the game's own interface. An Escape that
// neither the tools nor the game take asks before quitting.
void PlayerSession::ShowWorld() {
  renderer_ = nullptr;
  if (window_ || !options_.screenshotFile.empty() || options_.screenshotEvery > 0) {
    renderer_ = &world_->GetService<Renderer>();
    if (window_) window_->UseFor(*renderer_);
    // Headless, only the frames that are saved are drawn.
    renderer_->SetDrawing(window_ != nullptr);
  }
  tools_ = &world_->GetService<DebugTools>();
  if (!tools_->Enabled()) tools_->Enable(false);
  if (window_ && !toldDebugKeys_) world_->GetLog().Info("F1 shows the debug keys");
  toldDebugKeys_ = true;
  world_->GetService<QuitQuestion>().Enable();
}

bool PlayerSession::SavesFrame(int64_t frame) const {
  if (options_.screenshotEvery > 0 && (frame + 1) % options_.screenshotEvery == 0) return true;
  return !options_.screenshotFile.empty() && frame + 1 == options_.frames;
}

float PlayerSession::NextDelta(int64_t frame) {
  // In a window the clock drives the game, paced to 60 frames a second (or the display's beat);
  // between frames the loop rests. A stall is cut short.
  float delta = options_.delta;
  if (window_) {
    // The browser paces its frames itself.
    const double measured = pacer_->StartFrame(displayWaited_ || window_->PacedByDisplay());
    if (frame > 0) delta = std::min(static_cast<float>(measured), Time::kMaxDelta);
  }
  // A recording carries the deltas it was made with; replaying them repeats the run exactly.
  if (recording_) {
    if (auto recorded = recording_->DeltaAt(frame)) return *recorded;
  }
  return delta;
}

void PlayerSession::ReloadScene() {
  const LiveReload::Outcome outcome = reload_->Reload();
  if (outcome.reloaded) {
    WriteLine("reloaded the scene \"" + outcome.scene + "\" from its files");
    tools_->SetMessages({"reloaded \"" + outcome.scene + "\""}, false, kReloadedMessageSeconds);
    return;
  }
  std::vector<std::string> lines{"not reloaded, the scene plays on as it was:"};
  WriteLine("warning: " + lines.front());
  for (const std::string& error : outcome.errors) {
    WriteLine("warning: " + error);
    lines.push_back(error);
  }
  tools_->SetMessages(std::move(lines), true);
}

std::string PlayerSession::Run() {
  Begin();
  while (PlayFrame()) {
  }
  return End();
}

void PlayerSession::Begin() {
  // Headless runs the given frames; a window plays until it closes, unless --frames was given.
  bounded_ = !window_ || options_.framesGiven;
  if (window_) pacer_ = std::make_unique<FramePacer>(options_.delta);
  frame_ = 0;
  drawnLast_ = false;
}

bool PlayerSession::PlayFrame() {
  if (bounded_ && frame_ >= options_.frames) return false;
  const int64_t frame = frame_++;
  const float delta = NextDelta(frame);
  if (window_) {
    window_->PumpEvents(*world_);
    if (window_->QuitRequested()) return false;
  }
  world_->Step(delta);
  if (window_) displayWaited_ = window_->Present(*renderer_);
  drawnLast_ = renderer_ && (renderer_->Drawing() || SavesFrame(frame));
  if (renderer_ && !renderer_->Drawing() && SavesFrame(frame)) renderer_->Draw();
  if (options_.screenshotEvery > 0 && (frame + 1) % options_.screenshotEvery == 0) {
    char name[32];
    std::snprintf(name, sizeof(name), "frame-%06lld.png", static_cast<long long>(frame + 1));
    renderer_->SaveScreenshot((std::filesystem::path(options_.screenshotDir) / name).string());
  }
  if (world_->GetService<Application>().QuitRequested()) return false;
  const bool changed =
      window_ && reload_ && (frame + 1) % kWatchFrames == 0 && reload_->FilesChanged();
  if ((tools_->TakeReloadRequest() && reload_) || changed) ReloadScene();
  if (tools_->TakeEditRequest()) SwitchEditing();
  return true;
}

std::string PlayerSession::End() {
  if (!options_.screenshotFile.empty()) {
    // A run that ended early (or ran no frame) draws the world as it stands.
    if (!drawnLast_) renderer_->Draw();
    renderer_->SaveScreenshot(options_.screenshotFile);
  }
  const Time& time = world_->GetTime();
  const long long failedSaves = world_->State<SaveStatus>().FailedWrites();
  const Log& log = world_->GetLog();
  // Each fault was written once when it first happened; how often it came back is told here.
  for (const Log::RepeatedFault& fault : log.DistinctFaults()) {
    if (fault.repeats > 0) WriteLine(fault.text + Log::RepeatedText(fault.repeats));
  }
  const std::string summary =
      "frames " + FormatNumber(static_cast<long long>(time.FrameCount())) + ", simulated " +
      FormatNumber(time.UnscaledTimeSinceStart()) + " s, live entities " +
      FormatNumber(static_cast<long long>(world_->LiveEntityCount())) + ", faults " +
      FormatNumber(static_cast<long long>(log.FaultCount())) +
      Log::RepeatedText(log.RepeatCount()) +
      (failedSaves > 0 ? ", saves failed " + FormatNumber(failedSaves) : "");
  if (log_ != stdout) WriteLine(summary);
  std::fflush(log_);
  return summary;
}

std::vector<std::string> PlayerSession::Finish() {
  std::vector<std::string> problems;
  if (const long long failed = world_->State<SaveStatus>().FailedWrites(); failed > 0) {
    problems.push_back(std::to_string(failed) + " save(s) could not be written to " +
                       Storage::Folder());
  }
  parkedEditor_.reset();
  world_.reset();  // its teardown hooks may still log
  if (log_ && log_ != stdout) {
    const bool ok = std::fflush(log_) == 0 && !std::ferror(log_);
    const int error = errno;
    const bool closed = std::fclose(log_) == 0;
    log_ = nullptr;
    if (!ok || !closed) {
      problems.push_back("could not write the log \"" + options_.logFile +
                         "\": " + std::strerror(ok ? errno : error));
    }
  }
  return problems;
}

}  // namespace Velmora

#include "velmora/host/debug/debug_tools.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "velmora/host/app/quit_question.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/debug/world_views.h"
#include "velmora/host/input/input.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

const Color kToolsPanel{0, 0, 0, 0.72f};
const Color kToolsProblem{1, 0.45f, 0.4f, 1};
const Color kToolsGood{0.5f, 1, 0.55f, 1};
const Color kToolsPaused{1, 0.85f, 0.3f, 1};

std::string Milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof(text), "%5.2f ms", seconds * 1000);
  return text;
}

// The pass is registered once for the whole program, so it looks up the tools of whichever world
// is being drawn; a world without them, or with tools not enabled, gets nothing.
void DrawDebugTools(World& world, DrawList& list, int width, int height) {
  if (auto* tools = world.FindService<DebugTools>(); tools && tools->Enabled())
    tools->Draw(list, width, height);
}

// After the interface, so the views are never hidden under it.
[[maybe_unused]] const bool kRegistered = (Renderer::AddOverlayPass(100, &DrawDebugTools), true);

}  // namespace

const char* const DebugTools::kHelpLine =
    "F1 help  F2 stats  F4 physics  F5 reload  F6 inspector  F7 navigation  F8 pause  F9 step  "
    "F10 edit";
const char* const DebugTools::kEditHelpLine =
    "W/E/R move/turn/scale  G snap  F frame  N entity  T template  C component  Del delete  "
    "Ctrl+Z/Y undo/redo  Ctrl+S save  Ctrl+D duplicate  F10 play";

DebugTools::DebugTools(World& world) : WorldService(world) {}

void DebugTools::Enable(bool help) {
  enabled_ = true;
  showHelp = help;
  // The result is not needed: asking for the service makes sure the world has one, so that frame
  // ends get marked.
  GetWorld().GetService<DebugFrameEnd>();
}

void DebugFrameEnd::EndFrame() {
  if (auto* tools = GetWorld().FindService<DebugTools>(); tools && tools->showStats)
    tools->Stats().MarkEnd();
}

void DebugTools::BeginFrame() {
  if (!enabled_) return;
  World& world = GetWorld();
  if (showStats) stats_.Sample(world);
  Input* input = world.FindService<Input>();
  if (!input) return;
  // Typing a value into the inspector takes every key but the function keys.
  if (input->GetKeyDown(kHelpKey)) showHelp = !showHelp;
  if (input->GetKeyDown(kStatsKey)) {
    showStats = !showStats;
    stats_ = FrameStats();
    statsLines_[0].clear();
  }
  if (input->GetKeyDown(kPhysicsKey)) showPhysics = !showPhysics;
  if (input->GetKeyDown(kNavigationKey)) {
    showNavigation = !showNavigation;
    world.GetService<NavigationMesh>().KeepRecentPaths(showNavigation);
  }
  if (input->GetKeyDown(kReloadKey) && !editing_) reloadRequested_ = true;
  if (input->GetKeyDown(kEditKey)) editRequested_ = true;
  if (input->GetKeyDown(kInspectorKey)) showInspector = !showInspector;
  if (input->GetKeyDown(kPauseKey) && !editing_) world.SetPaused(!world.Paused());
  if (input->GetKeyDown(kStepKey) && world.Paused() && !editing_) world.StepOnce();
  if (showInspector) inspector_.HandleKeys(world, *input);
  // Over a running game the inspector's rows take clicks too, and the game does not get them.
  if (!editing_) {
    input->SetPointerTaken(showInspector && inspector_.HandleMouse(world, *input));
  }
}

bool DebugTools::TakeEditRequest() {
  const bool requested = editRequested_;
  editRequested_ = false;
  return requested;
}

bool DebugTools::TakeReloadRequest() {
  const bool requested = reloadRequested_;
  reloadRequested_ = false;
  return requested;
}

void DebugTools::SetMessages(std::vector<std::string> lines, bool problems, double seconds) {
  messages_ = std::move(lines);
  messagesAreProblems_ = problems;
  // At 40 unscaled seconds, a call with 3 keeps the lines until Draw sees a time past 43.
  messagesUntil_ = seconds > 0 ? GetWorld().GetTime().UnscaledTimeSinceStart() + seconds : 0;
}

void DebugTools::DrawStats(OverlayPainter& paint, float& top) {
  // Four times a second: figures that change every frame cannot be read, and a frame whose only
  // change is this panel would be drawn and shown again for nothing.
  const double now = GetWorld().GetTime().UnscaledTimeSinceStart();
  if (statsLines_[0].empty() || now - statsShownAt_ >= kStatsRefreshSeconds) {
    statsShownAt_ = now;
    const FrameSplit& f = stats_.Average();
    char rate[64];
    std::snprintf(rate, sizeof(rate), "%5.1f frames/s  %s of work a frame",
                  stats_.FramesPerSecond(), Milliseconds(f.frame).c_str());
    const Log& log = GetWorld().GetLog();
    statsLines_[0] = rate;
    statsLines_[1] = "gameplay   " + Milliseconds(f.gameplay);
    statsLines_[2] = "physics    " + Milliseconds(f.physics);
    statsLines_[3] = "navigation " + Milliseconds(f.navigation);
    statsLines_[4] = "drawing    " + Milliseconds(f.drawing);
    statsLines_[5] = "entities " + std::to_string(stats_.Entities()) + ", components " +
                     std::to_string(stats_.Components());
    statsLines_[6] =
        "faults " + std::to_string(log.FaultCount()) + Log::RepeatedText(log.RepeatCount());
  }
  const int kLines = static_cast<int>(std::size(statsLines_));
  const float line = static_cast<float>(paint.LineHeight());
  paint.Panel(6, top, 330, line * kLines + 8, kToolsPanel);
  for (int i = 0; i < kLines; ++i) {
    paint.Text(12, top + 4 + line * static_cast<float>(i), statsLines_[i]);
  }
  top += line * kLines + 14;
  DrawRecentFaults(paint, top);
}

std::vector<std::string> DebugTools::RecentFaults() const {
  constexpr size_t kShown = 4;
  const auto& faults = GetWorld().GetLog().DistinctFaults();
  std::vector<std::string> lines;
  for (size_t i = faults.size() - std::min(faults.size(), kShown); i < faults.size(); ++i) {
    lines.push_back(faults[i].text + Log::RepeatedText(faults[i].repeats));
  }
  return lines;
}

void DebugTools::DrawRecentFaults(OverlayPainter& paint, float& top) {
  const std::vector<std::string> lines = RecentFaults();
  if (lines.empty()) return;
  const float line = static_cast<float>(paint.LineHeight());
  const float rows = static_cast<float>(lines.size());
  paint.Panel(6, top, static_cast<float>(paint.Width()) - 12, line * rows + 8, kToolsPanel);
  for (size_t i = 0; i < lines.size(); ++i) {
    paint.Text(12, top + 4 + line * static_cast<float>(i), lines[i], kToolsProblem);
  }
  top += line * rows + 14;
}

void DebugTools::Draw(DrawList& list, int width, int height) {
  World& world = GetWorld();
  OverlayPainter paint(list, text_, width, height, Camera::Drawing(world));
  if (showNavigation) DrawNavigation(world, paint);
  if (showPhysics) DrawPhysicsVolumes(world, paint);
  float top = 6;
  if (showStats) DrawStats(paint, top);
  paint.SetTop(top - 6);
  const float line = static_cast<float>(paint.LineHeight());
  if (messagesUntil_ > 0 && world.GetTime().UnscaledTimeSinceStart() > messagesUntil_) {
    messages_.clear();
    messagesUntil_ = 0;
  }
  // The quit question says why the world stands still.
  const auto* question = world.FindService<QuitQuestion>();
  const std::string status = world.Paused() && !editing_ && !(question && question->Showing())
                                 ? "PAUSED (F8 go on, F9 one frame)"
                                 : "";
  const bool bar = showHelp || !status.empty();
  const size_t shownMessages = std::min<size_t>(messages_.size(), 12);
  // The inspector keeps clear of what is drawn at the bottom, so its messages stay readable.
  paint.SetBottom(shownMessages > 0 ? line * static_cast<float>(shownMessages + 2) + 14
                  : bar             ? line + 6
                                    : 0);
  if (showInspector) inspector_.Draw(world, paint);
  if (shownMessages > 0) {
    const size_t shown = shownMessages;
    const float panelTop = static_cast<float>(height) - line * static_cast<float>(shown + 2) - 8;
    paint.Panel(6, panelTop, static_cast<float>(width) - 12, line * static_cast<float>(shown) + 8,
                kToolsPanel);
    for (size_t i = 0; i < shown; ++i) {
      paint.Text(12, panelTop + 4 + line * static_cast<float>(i), messages_[i],
                 messagesAreProblems_ ? kToolsProblem : kToolsGood);
    }
  }
  if (bar) {
    const std::string help = showHelp ? (editing_ ? kEditHelpLine : kHelpLine) : "";
    const std::string text = status.empty() ? help : help.empty() ? status : status + "   " + help;
    paint.Panel(0, static_cast<float>(height) - line - 6, static_cast<float>(width), line + 6,
                kToolsPanel);
    paint.Text(8, static_cast<float>(height) - line - 3, text,
               status.empty() ? Color::White() : kToolsPaused);
  }
  text_.EndFrame();
}

}  // namespace Velmora

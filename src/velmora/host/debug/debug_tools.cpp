#include "velmora/host/debug/debug_tools.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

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
  messagesUntil_ = seconds > 0 ? GetWorld().GetTime().UnscaledTimeSinceStart() + seconds : 0;
}

void DebugTools::DrawStats(OverlayPainter& paint, float& top) {
  const FrameSplit& f = stats_.Average();
  char rate[64];
  std::snprintf(rate, sizeof(rate), "%5.1f frames/s  %s of work a frame", stats_.FramesPerSecond(),
                Milliseconds(f.frame).c_str());
  const Log& log = GetWorld().GetLog();
  const std::string lines[] = {
      rate,
      "gameplay   " + Milliseconds(f.gameplay),
      "physics    " + Milliseconds(f.physics),
      "navigation " + Milliseconds(f.navigation),
      "drawing    " + Milliseconds(f.drawing),
      "entities " + std::to_string(stats_.Entities()) + ", components " +
          std::to_string(stats_.Components()),
      "faults " + std::to_string(log.FaultCount()) + Log::RepeatedText(log.RepeatCount()),
  };
  constexpr int kLines = static_cast<int>(std::size(lines));
  const float line = static_cast<float>(paint.LineHeight());
  paint.Panel(6, top, 330, line * kLines + 8, kToolsPanel);
  for (int i = 0; i < kLines; ++i) {
    paint.Text(12, top + 4 + line * static_cast<float>(i), lines[i]);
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
  if (showInspector) inspector_.Draw(world, paint);
  const float line = static_cast<float>(paint.LineHeight());
  if (messagesUntil_ > 0 && world.GetTime().UnscaledTimeSinceStart() > messagesUntil_) {
    messages_.clear();
    messagesUntil_ = 0;
  }
  if (!messages_.empty()) {
    const size_t shown = std::min<size_t>(messages_.size(), 12);
    const float panelTop = static_cast<float>(height) - line * static_cast<float>(shown + 2) - 8;
    paint.Panel(6, panelTop, static_cast<float>(width) - 12, line * static_cast<float>(shown) + 8,
                kToolsPanel);
    for (size_t i = 0; i < shown; ++i) {
      paint.Text(12, panelTop + 4 + line * static_cast<float>(i), messages_[i],
                 messagesAreProblems_ ? kToolsProblem : kToolsGood);
    }
  }
  std::string status = world.Paused() && !editing_ ? "PAUSED (F8 go on, F9 one frame)" : "";
  if (showHelp || !status.empty()) {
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

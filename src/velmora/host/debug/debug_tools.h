#pragma once
// The player's debug views, inspector, pause and reload key, as a world service. Switched by keys
// read through the Input service, so a recorded input file drives them as a window does, and drawn
// through the renderer's overlay pass, so they show in a window and in headless screenshots alike.
//
//   F1  the help line (the keys)          F6  the inspector (see inspector.h for its keys)
//   F2  frame rate, frame time split, entity and component counts, and the faults logged
//   F4  2D and 3D physics volumes and triggers
//   F7  the navigation mesh and the paths being followed
//   F5  reload the scene from its files   F8  pause / go on   F9  one frame, while paused
//   F10 the scene editor (edit_view.h), and from it, play the scene as edited
//
// F3 is left to games (the rpg sample's own debug panel uses it). Nothing is drawn or read until
// Enable; the player enables it.
#include <string>
#include <vector>

#include "velmora/host/debug/frame_stats.h"
#include "velmora/host/debug/inspector.h"
#include "velmora/host/debug/overlay_painter.h"
#include "velmora/host/input/key_code.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class DebugTools : public WorldService {
 public:
  explicit DebugTools(World& world);

  static constexpr KeyCode kHelpKey = KeyCode::F1;
  static constexpr KeyCode kStatsKey = KeyCode::F2;
  static constexpr KeyCode kPhysicsKey = KeyCode::F4;
  static constexpr KeyCode kNavigationKey = KeyCode::F7;
  static constexpr KeyCode kReloadKey = KeyCode::F5;
  static constexpr KeyCode kInspectorKey = KeyCode::F6;
  static constexpr KeyCode kPauseKey = KeyCode::F8;
  static constexpr KeyCode kStepKey = KeyCode::F9;
  static constexpr KeyCode kEditKey = KeyCode::F10;
  static const char* const kHelpLine;
  static const char* const kEditHelpLine;

  // Right after Input, before any hook: reads this frame's keys.
  int Priority() const override { return -90; }
  void BeginFrame() override;

  void Enable(bool showHelp);
  bool Enabled() const { return enabled_; }

  bool showHelp = false, showStats = false, showPhysics = false, showNavigation = false,
       showInspector = false;

  // The reload key was pressed since the last call (the player reloads between frames).
  bool TakeReloadRequest();
  // The edit key was pressed since the last call: the player opens the scene editor, or plays
  // what it edits, or comes back to it.
  bool TakeEditRequest();
  // In the scene editor's world: it stays paused (F8 and F9 do nothing), F5 is the editor's, and
  // the help line lists the editor's keys.
  void SetEditing(bool editing) { editing_ = editing; }
  bool Editing() const { return editing_; }
  // Lines shown on screen: a reload's errors (until replaced), or that it worked (for `seconds`).
  void SetMessages(std::vector<std::string> lines, bool problems, double seconds = 0);
  const std::vector<std::string>& Messages() const { return messages_; }

  Inspector& GetInspector() { return inspector_; }
  const FrameStats& Stats() const { return stats_; }
  FrameStats& Stats() { return stats_; }

  // The newest few faults the stats view lists, each with how often it came back: a fault that
  // repeats every frame is one line that counts up, not a scrolling flood.
  std::vector<std::string> RecentFaults() const;

  // The overlay pass.
  void Draw(DrawList& list, int width, int height);

 private:
  void DrawStats(OverlayPainter& paint, float& top);
  void DrawRecentFaults(OverlayPainter& paint, float& top);

  bool enabled_ = false;
  bool reloadRequested_ = false;
  bool editRequested_ = false;
  bool editing_ = false;
  std::vector<std::string> messages_;
  bool messagesAreProblems_ = false;
  double messagesUntil_ = 0;  // unscaled time; 0: until replaced
  Inspector inspector_;
  FrameStats stats_;
  static constexpr double kStatsRefreshSeconds = 0.25;
  std::string statsLines_[7];  // the frame-time view as last shown
  double statsShownAt_ = 0;
  TextCache text_;
};

// Marks the end of the frame's work for the frame-time view: after the renderer, last of all.
class DebugFrameEnd : public WorldService {
 public:
  using WorldService::WorldService;
  int Priority() const override { return 100000; }
  void EndFrame() override;
};

}  // namespace Velmora

#pragma once
// What the 2D samples' scenario tests look at when a recorded play ends a level: the end window
// as it opened (outcome, heading, details, the go-on button), the level's entry in the saved
// "Results" section of the record file, and the window's state after Try again reloaded the
// scene.
#include <string>

#include "velmora/host/scene/world.h"
#include "velmora/samples/results/end_window.h"
#include "velmora/samples/results/play_results.h"

namespace Velmora::Testing {

struct EndSeen {
  bool opened = false;  // the window's panel was shown
  EndWindow::Outcome outcome = EndWindow::Outcome::Playing;
  int frame = 0;  // the frame it opened on, from 1
  float seconds = 0;
  std::string heading;
  std::string details;
  bool goOnShown = false;
};

// Steps 1/60 s frames until the scene's end window, seen still playing, has ended and opened
// (40 frames more for its stretch), or until the world has played `frames` frames in all.
EndSeen PlayToEnd(World& world, int frames);

// Steps until the world has played `frames` frames in all.
void PlayUntil(World& world, int frames);

// The entry for `level` in the "Results" section of the GameData file in `folder` (a default one,
// with no plays, when the file, the section or the entry is missing).
LevelResult SavedResult(const std::string& folder, const std::string& level);

// The scene's end window, or null.
EndWindow* FindEndWindow(const World& world);

// Expects the scene's end window as a level starts: there, still playing, closed.
void ExpectEndWindowAfresh(const World& world);

// A recording played to `frames` in a world of its own with a fresh save folder: how it ended,
// the faults logged and the summary two plays must share.
struct QuietPlay {
  EndWindow::Outcome outcome = EndWindow::Outcome::Playing;
  size_t faults = 0;
  std::string summary;
};
QuietPlay PlayQuietly(const std::string& scene, const std::string& recording, int frames);

}  // namespace Velmora::Testing

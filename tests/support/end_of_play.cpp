#include "support/end_of_play.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/core/game/game_manager_data.h"
#include "velmora/host/files/record_json.h"

namespace Velmora::Testing {

EndWindow* FindEndWindow(const World& world) { return world.FindFirst<EndWindow>(true); }

void ExpectEndWindowAfresh(const World& world) {
  const EndWindow* end = FindEndWindow(world);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->_outcome, EndWindow::Outcome::Playing);
  const Entity* panel = end->_Panel.TryGet();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->ActiveInHierarchy());
}

QuietPlay PlayQuietly(const std::string& scene, const std::string& recording, int frames) {
  TempFolder data;
  GamePlay play(scene, recording);
  World& world = play.GetWorld();
  QuietPlay out;
  out.outcome = PlayToEnd(world, frames).outcome;
  PlayUntil(world, frames);
  out.faults = world.GetLog().FaultCount();
  out.summary = PlaySummary(world);
  return out;
}

EndSeen PlayToEnd(World& world, int frames) {
  EndSeen seen;
  // A window that had ended before this call (the last level's, until Next loads the next) is
  // not this level's end.
  bool playing = false;
  while (world.GetTime().FrameCount() < frames) {
    world.Step(1.f / 60.f);
    EndWindow* end = FindEndWindow(world);
    if (!end) continue;
    if (end->_outcome == EndWindow::Outcome::Playing) playing = true;
    if (!playing || end->_outcome == EndWindow::Outcome::Playing) continue;
    seen.frame = static_cast<int>(world.GetTime().FrameCount());
    seen.seconds = end->_time;
    seen.outcome = end->_outcome;
    for (int i = 0; i < 40; ++i) world.Step(1.f / 60.f);  // the window opens over half a second
    const Entity* panel = end->_Panel.TryGet();
    seen.opened = panel && panel->ActiveInHierarchy();
    if (const Text* heading = end->_Heading.TryGet()) seen.heading = heading->text;
    if (const Text* details = end->_Details.TryGet()) seen.details = details->text;
    if (const Entity* next = end->_NextButton.TryGet()) seen.goOnShown = next->ActiveInHierarchy();
    return seen;
  }
  return seen;
}

void PlayUntil(World& world, int frames) {
  while (world.GetTime().FrameCount() < frames) world.Step(1.f / 60.f);
}

LevelResult SavedResult(const std::string& folder, const std::string& level) {
  const std::filesystem::path file = std::filesystem::path(folder) / "GameData.json";
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  if (text.empty()) return {};
  const auto record = FromJson<GameManagerData>(text, file.string());
  const std::string section = record.GetExtraData(PlayResults::kSectionName);
  if (section.empty()) return {};
  const auto results = FromJson<PlayResults>(section, "Results");
  const LevelResult* entry = results.Find(level);
  return entry ? *entry : LevelResult{};
}

}  // namespace Velmora::Testing

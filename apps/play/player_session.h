#pragma once
// One run of the player: open the game, load its first scene, step the frames, report.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player_options.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/scene_files.h"
#include "velmora/host/input/input_recording.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

class Window;
class Renderer;
class DebugTools;
class LiveReload;
class FramePacer;

class PlayerSession {
 public:
  explicit PlayerSession(PlayerOptions options);
  ~PlayerSession();
  PlayerSession(const PlayerSession&) = delete;
  PlayerSession& operator=(const PlayerSession&) = delete;

  // Opens the game folder, registers its scenes and loads the first one. Throws a Fault (or
  // another std::exception) with a message for the user when PATH or a file is bad.
  void Load();
  // Steps the frames at the fixed delta and returns the summary line.
  std::string Run();
  // Run a frame at a time, for a platform that drives the loop itself (the browser's animation
  // frame): Begin, then PlayFrame until it returns false (the frames are played, the window or
  // the game quit), then End for the summary line.
  void Begin();
  bool PlayFrame();
  std::string End();
  // After Run: what went wrong without stopping the run (saves that failed, a log that could not
  // be written), one message each; empty when all went well.
  std::vector<std::string> Finish();

  World& GetWorld() { return *world_; }
  bool HasWindow() const { return window_ != nullptr; }
  const PlayerOptions& Options() const { return options_; }

 private:
  void WriteLine(const std::string& line);
  float NextDelta(int64_t frame);
  void CheckOutputs() const;
  bool SavesFrame(int64_t frame) const;
  void ReloadScene();
  // The services every world of the run gets: the log, the renderer in the window, the tools.
  void SetUpWorld(World& world);
  void ShowWorld();
  // player_session_edit.cpp: the scene editor in this world, and F10 between it and play.
  void OpenEditor(const std::string& scene);
  void SwitchEditing();

  PlayerOptions options_;
  GameFolder game_;
  std::unique_ptr<World> world_;
  // The editor's world while the scene it edits plays in world_.
  std::unique_ptr<World> parkedEditor_;
  std::shared_ptr<SceneFiles> files_;
  std::optional<InputRecording> recording_;
  std::unique_ptr<Window> window_;
  Renderer* renderer_ = nullptr;  // a service of world_, when frames are drawn
  DebugTools* tools_ = nullptr;   // a service of world_
  std::unique_ptr<LiveReload> reload_;
  std::unique_ptr<FramePacer> pacer_;  // in a window
  bool displayWaited_ = false;         // the last frame's showing waited for the display
  int64_t frame_ = 0;
  bool bounded_ = true;
  bool drawnLast_ = false;
  bool toldDebugKeys_ = false;  // once a session, not at each switch to or from the editor
  std::FILE* log_ = stdout;
  // While the first scene loads, lines wait here: a load that fails shows only its one message.
  std::optional<std::vector<std::string>> held_;
};

}  // namespace Velmora

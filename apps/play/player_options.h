#pragma once
// The player's command line:
//   velmora-play PATH [--headless] [--frames N] [--delta SECONDS] [--seed N] [--data-dir DIR]
//                [--log FILE] [--input FILE] [--record FILE] [--screenshot FILE]
//                [--screenshot-every N DIR] [--screen WxH] [--safe-area L,T,R,B]
//   velmora-play [PATH] --print-data-dir [--data-dir DIR]
//   velmora-play --check PATH
//   velmora-play --schema FILE
//   velmora-play --edit PATH [--edit-script FILE] [PATH's options]
//   velmora-play PATH --edit-script FILE
// With a display and without --headless it opens a window and plays until the window closes (or
// for --frames N, when given).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Velmora {

struct PlayerOptions {
  std::string path;       // a scene file or a game folder
  bool headless = false;  // never open a window, even when a display exists
  int64_t frames = 600;
  bool framesGiven = false;
  float delta = 1.f / 60.f;  // seconds per frame, fixed
  bool deltaGiven = false;
  std::optional<uint64_t> seed;  // the random source's own default (kDefaultSeed) when not given
  std::string dataDir;           // the storage folder; the game's per-user folder when empty
  std::string logFile;           // the debug log; standard output when empty
  std::string inputFile;         // a recorded input file to replay
  std::string recordFile;        // where to record the input this run takes in
  std::string screenshotFile;    // the last frame, as PNG
  int64_t screenshotEvery = 0;   // with screenshotDir: every N frames
  std::string screenshotDir;
  int screenWidth = 1280, screenHeight = 720;  // --screen WxH: the window, or the headless screen
  float safeInsets[4] = {0, 0, 0, 0};          // --safe-area: left, top, right, bottom pixels
  bool help = false;
  bool printDataDir = false;  // print the storage folder the run would use, and stop
  bool check = false;         // load every file of PATH's game folder, report every error, stop
  std::string schemaFile;     // write the designer files' JSON Schema there, and stop
  bool edit = false;          // open PATH's scene in the editor instead of playing it
  std::string editScript;     // edits to apply to PATH's scene (then stop, unless editing)
};

// The shared random source's seed when --seed is not given (Random's default).
constexpr uint64_t kDefaultSeed = 0x5eed;

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

extern const char* const kPlayerUsage;
extern const char* const kPlayerOptionsHelp;  // --help: one line per option, defaults, exit codes

// Throws UsageError with one line saying what is wrong.
PlayerOptions ParsePlayerOptions(int argc, const char* const* argv);

}  // namespace Velmora

#pragma once
// The player's command line:
//   velmora-play PATH [--headless] [--frames N] [--delta SECONDS] [--seed N] [--data-dir DIR]
//                [--log FILE]
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Velmora {

struct PlayerOptions {
  std::string path;       // a scene file or a game folder
  bool headless = false;  // accepted; the player runs headless for now either way
  int64_t frames = 600;
  float delta = 1.f / 60.f;  // seconds per frame, fixed
  std::optional<uint64_t> seed;
  std::string dataDir;  // the storage folder; the per-user folder when empty
  std::string logFile;  // the debug log; standard output when empty
  bool help = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

extern const char* const kPlayerUsage;

// Throws UsageError with one line saying what is wrong.
PlayerOptions ParsePlayerOptions(int argc, const char* const* argv);

}  // namespace Velmora

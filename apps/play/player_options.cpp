#include "player_options.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "velmora/host/format/float_text.h"

namespace Velmora {

const char* const kPlayerUsage =
    "usage: velmora-play PATH [--headless] [--frames N] [--delta SECONDS] [--seed N] "
    "[--data-dir DIR] [--log FILE] [--input FILE] [--record FILE] [--screenshot FILE] "
    "[--screenshot-every N DIR] [--screen WxH] [--safe-area L,T,R,B] | velmora-play [PATH] "
    "--print-data-dir [--data-dir DIR] | velmora-play --check PATH | velmora-play --schema FILE | "
    "velmora-play --edit PATH [--edit-script FILE] | velmora-play PATH --edit-script FILE";

const char* const kPlayerOptionsHelp =
    "  PATH                     a game folder (its game.json names the first scene) or a scene "
    "file\n"
    "  --headless               no window (the default without a display)\n"
    "  --frames N               stop after N frames (default 600 headless; a window plays until "
    "closed)\n"
    "  --delta SECONDS          the fixed time of every headless frame (default 1/60)\n"
    "  --seed N                 seed of the shared random source (default 24301, 0x5eed)\n"
    "  --data-dir DIR           the folder for save files (default: the game's own folder in the\n"
    "                           per-user data folder)\n"
    "  --log FILE               the debug log goes to FILE instead of standard output\n"
    "  --input FILE             replay a recorded input file, its frame deltas too (a --delta\n"
    "                           that differs from the recorded ones is refused)\n"
    "  --record FILE            record the input of this run\n"
    "  --screenshot FILE        save the last frame as PNG (only that frame is drawn headless)\n"
    "  --screenshot-every N DIR save every N-th frame as DIR/frame-NNNNNN.png\n"
    "  --screen WxH             the screen's size in pixels, a phone's (405x720, 2400x1080) too\n"
    "                           (default 1280x720; the window opens at it)\n"
    "  --safe-area L,T,R,B      pixels a phone's notch and bars take at the left, top, right and\n"
    "                           bottom edges, which HUDs keep clear of (default none)\n"
    "  --print-data-dir         print the folder PATH's save files go to (without PATH, the\n"
    "                           per-user folder that holds every game's), and stop\n"
    "  --check                  load every scene, template and asset of PATH's game folder\n"
    "                           without playing, print every error with its file and place\n"
    "  --schema FILE            write a JSON Schema of the scene, template and asset files\n"
    "  --edit PATH              open PATH's scene in the scene editor (F10 plays it and comes\n"
    "                           back)\n"
    "  --edit-script FILE       apply the edits of FILE to PATH's scene; without --edit, stop\n"
    "                           then (nothing is played)\n"
    "In a window: F1 shows the keys of the debug views, the inspector, pause, reload and the\n"
    "editor (F10).\n"
    "Exit codes: 0 done; 1 stopped, saves or the log could not be written, or --check found\n"
    "errors; 2 bad command line, PATH, file or data folder.";

namespace {

template <class N>
N ParseNumber(const std::string& option, const char* text) {
  N value{};
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = NumberFromChars(text, end, value);
  if (ec != std::errc() || ptr != end || ptr == text) {
    throw UsageError(option + " needs a number, not \"" + text + "\"");
  }
  return value;
}

}  // namespace

PlayerOptions ParsePlayerOptions(int argc, const char* const* argv) {
  PlayerOptions options;
  bool havePath = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> const char* {
      if (i + 1 >= argc) throw UsageError(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--print-data-dir") {
      options.printDataDir = true;
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg == "--schema") {
      options.schemaFile = value();
      if (options.schemaFile.empty()) throw UsageError("--schema needs a file");
    } else if (arg == "--edit") {
      options.edit = true;
      const std::string path = value();
      if (havePath)
        throw UsageError("one PATH only (got \"" + options.path + "\" and \"" + path + "\")");
      options.path = path;
      havePath = true;
    } else if (arg == "--edit-script") {
      options.editScript = value();
      if (options.editScript.empty()) throw UsageError("--edit-script needs a file");
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      options.frames = ParseNumber<int64_t>(arg, value());
      options.framesGiven = true;
      if (options.frames < 0) throw UsageError("--frames cannot be negative");
    } else if (arg == "--delta") {
      options.delta = ParseNumber<float>(arg, value());
      if (!(options.delta > 0) || !std::isfinite(options.delta)) {
        throw UsageError("--delta needs a positive number of seconds");
      }
      options.deltaGiven = true;
    } else if (arg == "--seed") {
      options.seed = ParseNumber<uint64_t>(arg, value());
    } else if (arg == "--data-dir") {
      options.dataDir = value();
      if (options.dataDir.empty()) throw UsageError("--data-dir needs a folder");
    } else if (arg == "--log") {
      options.logFile = value();
      if (options.logFile.empty()) throw UsageError("--log needs a file");
    } else if (arg == "--input") {
      options.inputFile = value();
      if (options.inputFile.empty()) throw UsageError("--input needs a file");
    } else if (arg == "--record") {
      options.recordFile = value();
      if (options.recordFile.empty()) throw UsageError("--record needs a file");
    } else if (arg == "--screenshot") {
      options.screenshotFile = value();
      if (options.screenshotFile.empty()) throw UsageError("--screenshot needs a file");
    } else if (arg == "--screenshot-every") {
      options.screenshotEvery = ParseNumber<int64_t>(arg, value());
      if (options.screenshotEvery < 1) throw UsageError("--screenshot-every needs N of at least 1");
      options.screenshotDir = value();
      if (options.screenshotDir.empty()) throw UsageError("--screenshot-every needs a folder");
    } else if (arg == "--screen") {
      const std::string size = value();
      const size_t x = size.find('x');
      if (x == std::string::npos)
        throw UsageError("--screen needs WIDTHxHEIGHT, not \"" + size + "\"");
      options.screenWidth = ParseNumber<int>(arg, size.substr(0, x).c_str());
      options.screenHeight = ParseNumber<int>(arg, size.substr(x + 1).c_str());
      if (options.screenWidth < 1 || options.screenHeight < 1 || options.screenWidth > 16384 ||
          options.screenHeight > 16384) {
        throw UsageError("--screen needs a size from 1x1 to 16384x16384");
      }
    } else if (arg == "--safe-area") {
      std::string edges = value();
      for (int i = 0; i < 4; ++i) {
        const size_t comma = edges.find(',');
        if ((i < 3) != (comma != std::string::npos)) {
          throw UsageError("--safe-area needs four numbers: LEFT,TOP,RIGHT,BOTTOM");
        }
        options.safeInsets[i] = ParseNumber<float>(arg, edges.substr(0, comma).c_str());
        if (!(options.safeInsets[i] >= 0) || !std::isfinite(options.safeInsets[i])) {
          throw UsageError("--safe-area needs pixels of 0 or more");
        }
        edges = comma == std::string::npos ? "" : edges.substr(comma + 1);
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("unknown option \"" + arg + "\"");
    } else if (havePath) {
      throw UsageError("one PATH only (got \"" + options.path + "\" and \"" + arg + "\")");
    } else {
      options.path = arg;
      havePath = true;
    }
  }
  if (!havePath && !options.help && !options.printDataDir && options.schemaFile.empty())
    throw UsageError("no PATH: give a scene file or a game folder");
  return options;
}

}  // namespace Velmora

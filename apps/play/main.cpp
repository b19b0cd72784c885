// velmora-play: plays a scene file or a game folder headless and reports what happened.
#include <cstdio>
#include <exception>

#include "player_options.h"
#include "player_session.h"

int main(int argc, char** argv) {
  using namespace Velmora;
  PlayerOptions options;
  try {
    options = ParsePlayerOptions(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "velmora-play: %s (%s)\n", e.what(), kPlayerUsage);
    return 2;
  }
  if (options.help) {
    std::printf("%s\n", kPlayerUsage);
    return 0;
  }
  PlayerSession session(options);
  try {
    session.Load();
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "velmora-play: %s\n", e.what());
    return 2;
  }
  try {
    std::printf("%s\n", session.Run().c_str());
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "velmora-play: stopped: %s\n", e.what());
    return 1;
  }
  return 0;
}

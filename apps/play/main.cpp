// velmora-play: plays a scene file or a game folder headless and reports what happened.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "edit_command.h"
#include "player_options.h"
#include "player_session.h"
#include "velmora/host/files/game_check.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/scene_schema.h"
#include "velmora/host/format/printable_text.h"
#include "velmora/host/storage/storage.h"

namespace {

// Without a display or a sound card, SDL's default drivers only print errors: use the dummy ones.
void ChooseQuietDrivers() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    // The last argument 0 keeps a value already set in the environment, so a user's own driver
    // choice wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
  }
  if (access("/dev/snd", F_OK) != 0) setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Velmora;
  ChooseQuietDrivers();
  PlayerOptions options;
  try {
    options = ParsePlayerOptions(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "velmora-play: %s (%s)\n", PrintableText(e.what()).c_str(), kPlayerUsage);
    return 2;
  }
  if (options.help) {
    std::printf("%s\n%s\n", kPlayerUsage, kPlayerOptionsHelp);
    return 0;
  }
  if (options.printDataDir) {
    // With a PATH, that game's own folder; without one, the folder that holds every game's.
    if (!options.path.empty()) {
      try {
        Storage::SetGame(GameFolder::Open(options.path).Name());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-play: %s\n", PrintableText(e.what()).c_str());
        return 2;
      }
    }
    if (!options.dataDir.empty()) Storage::SetFolder(options.dataDir);
    std::printf("%s\n", Storage::Folder().c_str());
    return 0;
  }
  if (!options.schemaFile.empty()) {
    std::ofstream out(options.schemaFile, std::ios::binary | std::ios::trunc);
    out << SceneSchemaJson() << '\n';
    out.close();
    if (!out) {
      std::fprintf(stderr, "velmora-play: cannot write the schema \"%s\": %s\n",
                   PrintableText(options.schemaFile).c_str(), std::strerror(errno));
      return 2;
    }
    if (options.path.empty()) return 0;
  }
  if (options.check) {
    const GameCheck check = CheckGame(options.path);
    for (const std::string& error : check.errors) std::printf("%s\n", PrintableText(error).c_str());
    for (const std::string& warning : check.warnings) {
      std::printf("warning: %s\n", PrintableText(warning).c_str());
    }
    std::printf("checked %d scene(s), %d template(s), %d asset(s): %zu error(s), %zu warning(s)\n",
                check.scenes, check.templates, check.assets, check.errors.size(),
                check.warnings.size());
    return check.errors.empty() ? 0 : 1;
  }
  if (!options.editScript.empty() && !options.edit) return RunEditScriptCommand(options);
  PlayerSession session(options);
  try {
    session.Load();
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "velmora-play: %s\n", PrintableText(e.what()).c_str());
    return 2;
  }
  try {
    std::printf("%s\n", session.Run().c_str());
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "velmora-play: stopped: %s\n", PrintableText(e.what()).c_str());
    return 1;
  }
  std::vector<std::string> problems = session.Finish();
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    problems.push_back(std::string("could not write to standard output: ") + std::strerror(errno));
  }
  for (const std::string& problem : problems)
    std::fprintf(stderr, "velmora-play: %s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}

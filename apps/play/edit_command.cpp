#include "edit_command.h"

#include <cstdio>

#include "velmora/host/core/fault.h"
#include "velmora/host/editor/edit_script.h"
#include "velmora/host/editor/scene_editor.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/format/printable_text.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {

int RunEditScriptCommand(const PlayerOptions& options) {
  try {
    if (!options.dataDir.empty()) Storage::SetFolder(options.dataDir);
    const GameFolder game = GameFolder::Open(options.path);
    const std::string script = Storage::ReadText(options.editScript);
    World world;
    // The scene is built again after every edit: its hooks' lines would repeat each time.
    world.GetLog().SetSink([](const LogEntry&) {});
    if (options.seed) world.GetRandom().Seed(*options.seed);
    Resources::AddFolder(game.Root());
    SceneEditor editor(world, game.Register(world), game.FirstScene(),
                       game.FileOf(game.FirstScene()));
    editor.Open();
    const EditScriptOutcome outcome = RunEditScript(
        editor, script, options.editScript,
        [](const std::string& line) { std::printf("%s\n", PrintableText(line).c_str()); });
    std::printf("edited %s: %d change(s)%s\n", PrintableText(editor.ScenePath()).c_str(),
                outcome.changes, editor.Unsaved() ? ", not saved" : "");
    for (const DesignFinding& finding : editor.Findings()) {
      std::printf("%s: %s\n", finding.severity == DesignSeverity::Error ? "error" : "warning",
                  PrintableText(finding.text).c_str());
    }
    return 0;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "velmora-play: %s\n", PrintableText(e.what()).c_str());
    return 2;
  }
}

}  // namespace Velmora

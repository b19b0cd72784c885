#include "velmora/host/files/game_check.h"

#include <set>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/designer_files.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/json_document.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {
namespace {

void Append(std::vector<std::string>& to, std::vector<std::string> more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

GameCheck CheckGame(const std::string& path) {
  GameCheck check;
  GameFolder game;
  try {
    game = GameFolder::Open(path);
  } catch (const Fault& fault) {
    check.errors.push_back(fault.what());
    return check;
  }
  World world;
  world.GetLog().SetSink([](const LogEntry&) {});  // hooks of the built scenes play no part
  Resources::AddFolder(game.Root());
  const std::shared_ptr<SceneFiles> files = game.Register(world);
  std::set<std::string> sceneFiles;
  const auto checkScene = [&](const std::string& name, const std::string& file) {
    ++check.scenes;
    sceneFiles.insert(file);
    world.LoadSceneFrom(name, [&](World&, Scene& scene) {
      Append(check.errors, files->CheckScene(scene, file, &check.warnings));
    });
  };
  for (const auto& [name, file] : game.Scenes()) checkScene(name, file);
  for (const std::string& file : JsonFilesOf(game.Root())) {
    if (sceneFiles.count(file)) continue;
    rapidjson::Document document;
    try {
      ParseDesignerJson(document, Storage::ReadText(game.Root() + "/" + file), file);
    } catch (const Fault& fault) {
      check.errors.push_back(fault.what());
      continue;
    }
    switch (DesignerFileKindOf(document)) {
      case DesignerFileKind::Scene:
        checkScene(file, file);  // not listed in game.json, but a scene all the same
        break;
      case DesignerFileKind::Template:
        ++check.templates;
        Append(check.errors, files->CheckTemplate(file, &check.warnings));
        break;
      case DesignerFileKind::Asset:
        ++check.assets;
        try {
          AssetLibrary::Load(game.Root(), file);
        } catch (const Fault& fault) {
          check.errors.push_back(fault.what());
        }
        break;
      case DesignerFileKind::Other:
        check.errors.push_back(file +
                               ": not a scene (\"entities\"), template (\"entity\") or data asset "
                               "(\"type\") file");
        break;
    }
  }
  return check;
}

}  // namespace Velmora

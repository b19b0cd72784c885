#include "velmora/host/files/game_folder.h"

#include <filesystem>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/folder_path.h"
#include "velmora/host/files/json_document.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFile = "game.json";

std::string Text(const rapidjson::Value& v) {
  return std::string(v.GetString(), v.GetStringLength());
}

// "orientations": a list of "landscape" and "portrait", at least one.
template <class Bad>
Orientations ReadOrientations(const rapidjson::Value& value, const std::string& at, Bad bad) {
  if (!value.IsArray() || value.Empty()) {
    bad(at, std::string("expected a list of \"landscape\" and \"portrait\", found ") +
                (value.IsArray() ? "an empty list" : JsonKindName(value)));
  }
  int mask = 0;
  for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
    const std::string place = at + "[" + std::to_string(i) + "]";
    const std::string word = value[i].IsString() ? Text(value[i]) : "";
    if (word == "landscape") {
      mask |= static_cast<int>(Orientations::Landscape);
    } else if (word == "portrait") {
      mask |= static_cast<int>(Orientations::Portrait);
    } else {
      bad(place, (value[i].IsString()
                      ? "\"" + word + "\" is not an orientation"
                      : std::string("expected a string, found ") + JsonKindName(value[i])) +
                     " (expected \"landscape\" or \"portrait\")");
    }
  }
  return static_cast<Orientations>(mask);
}

// Reads game.json of `root` into the folder's name, first scene, scene list and the orientations
// its scenes support.
void ReadGameFile(const std::string& root, std::string& name, std::string& first,
                  std::vector<std::pair<std::string, std::string>>& scenes,
                  Orientations& orientations,
                  std::vector<std::pair<std::string, Orientations>>& sceneOrientations) {
  const std::string source = kGameFile;
  const auto bad = [&](const std::string& place, const std::string& message) {
    throw Fault(source + ": " + (place.empty() ? "" : place + ": ") + message);
  };
  rapidjson::Document document;
  ParseDesignerJson(document, Storage::ReadText(root + "/" + kGameFile), source);
  if (!document.IsObject())
    bad("", std::string("expected an object, found ") + JsonKindName(document));
  bool sawScenes = false;
  for (auto& member : document.GetObject()) {
    const std::string key = Text(member.name);
    const rapidjson::Value& value = member.value;
    if (key == "name" || key == "firstScene") {
      if (!value.IsString())
        bad(key, std::string("expected a string, found ") + JsonKindName(value));
      (key == "name" ? name : first) = Text(value);
    } else if (key == "scenes") {
      sawScenes = true;
      if (!value.IsObject()) {
        bad(key, std::string("expected an object of scene names and files, found ") +
                     JsonKindName(value));
      }
      for (auto& scene : value.GetObject()) {
        const std::string sceneName = Text(scene.name);
        const std::string at = "scenes." + sceneName;
        if (sceneName.empty()) bad("scenes", "a scene name cannot be empty");
        if (!scene.value.IsString()) {
          bad(at, std::string("expected a file path, found ") + JsonKindName(scene.value));
        }
        const std::string file = Text(scene.value);
        std::string full;
        try {
          full = PathInFolder(root, file);
        } catch (const Fault& fault) {
          bad(at, fault.what());
        }
        try {
          RequireGameFile(full, "\"" + file + "\"");
        } catch (const Fault& fault) {
          bad(at, fault.what());
        }
        for (auto& [known, _] : scenes) {
          if (known == sceneName) bad(at, "listed twice");
        }
        scenes.emplace_back(sceneName, file);
      }
    } else if (key == "orientations") {
      orientations = ReadOrientations(value, key, bad);
    } else if (key == "sceneOrientations") {
      if (!value.IsObject()) {
        bad(key, std::string("expected an object of scene names and orientations, found ") +
                     JsonKindName(value));
      }
      for (auto& scene : value.GetObject()) {
        const std::string at = key + "." + Text(scene.name);
        sceneOrientations.emplace_back(Text(scene.name), ReadOrientations(scene.value, at, bad));
      }
    } else {
      bad("", "\"" + key +
                  "\": unknown key (expected \"name\", \"firstScene\", \"scenes\", "
                  "\"orientations\" and \"sceneOrientations\")");
    }
  }
  if (!sawScenes) bad("", "no \"scenes\"");
  for (const auto& [scene, _] : sceneOrientations) {
    bool known = false;
    for (const auto& [listed, file] : scenes) known = known || listed == scene;
    if (!known) bad("sceneOrientations." + scene, "not one of the scenes");
  }
  if (scenes.empty()) bad("scenes", "lists no scene (give at least one name and scene file)");
  if (first.empty()) bad("", "no \"firstScene\"");
}

}  // namespace

GameFolder GameFolder::Open(const std::string& path) {
  GameFolder game;
  std::error_code ec;
  const fs::path given = fs::absolute(path, ec);
  if (ec || !fs::exists(given, ec)) throw Fault("\"" + path + "\": no such file or folder");
  fs::path sceneFile;
  if (fs::is_directory(given, ec)) {
    game.root_ = given.lexically_normal().string();
    if (!Storage::Exists(game.root_ + "/" + kGameFile)) {
      throw Fault("\"" + path + "\": a game folder needs a " + kGameFile);
    }
  } else if (given.filename() == kGameFile) {
    game.root_ = given.parent_path().lexically_normal().string();
  } else {
    sceneFile = given.lexically_normal();
    fs::path root = sceneFile.parent_path();
    for (fs::path up = root; !up.empty(); up = up.parent_path()) {
      if (Storage::Exists((up / kGameFile).string())) {
        root = up;
        break;
      }
      if (up == up.root_path()) break;
    }
    game.root_ = root.string();
  }
  while (game.root_.size() > 1 && game.root_.back() == '/') game.root_.pop_back();
  const bool hasGameFile = Storage::Exists(game.root_ + "/" + kGameFile);
  if (hasGameFile) {
    try {
      ReadGameFile(game.root_, game.name_, game.firstScene_, game.scenes_, game.orientations_,
                   game.sceneOrientations_);
    } catch (const Fault& fault) {
      throw Fault(game.root_ + "/" + fault.what());
    }
  }
  if (!sceneFile.empty()) {
    const std::string relative = sceneFile.lexically_relative(game.root_).generic_string();
    std::string sceneName;
    for (auto& [name, file] : game.scenes_) {
      if (file == relative) sceneName = name;
    }
    if (sceneName.empty()) {
      sceneName = sceneFile.stem().string();
      for (auto& [name, file] : game.scenes_) {
        if (name == sceneName) {
          throw Fault("\"" + path + "\": game.json names another file \"" + sceneName + "\"");
        }
      }
      game.scenes_.emplace_back(sceneName, relative);
    }
    game.firstScene_ = sceneName;
  }
  bool listed = false;
  for (auto& [name, file] : game.scenes_) listed = listed || name == game.firstScene_;
  if (!listed) {
    throw Fault(game.root_ + "/" + kGameFile + ": firstScene \"" + game.firstScene_ +
                "\" is not one of its scenes");
  }
  if (game.name_.empty()) game.name_ = fs::path(game.root_).filename().string();
  return game;
}

Orientations GameFolder::OrientationsOf(const std::string& scene) const {
  for (const auto& [name, shape] : sceneOrientations_) {
    if (name == scene) return shape;
  }
  return orientations_;
}

std::shared_ptr<SceneFiles> GameFolder::Register(World& world) const {
  auto files = std::make_shared<SceneFiles>(world, root_);
  for (auto& [name, file] : scenes_) {
    SceneSource source = files->SourceFor(file);
    // The source keeps the loader alive as long as the world may load the scene. The screen takes
    // the scene's shape before anything of it is built, so its first hooks see its screen.
    const Orientations shape = OrientationsOf(name);
    world.RegisterScene(name, [files, source, shape](World& w, Scene& scene) {
      w.GetService<Screen>().SetOrientations(shape);
      source(w, scene);
    });
    if (name == firstScene_) files->SetFirstScene(file);
  }
  return files;
}

std::string GameFolder::FileOf(const std::string& scene) const {
  for (const auto& [name, file] : scenes_) {
    if (name == scene) return file;
  }
  return "";
}

}  // namespace Velmora

#pragma once
// Builds scenes and templates from the JSON files of one game folder (format: docs/files.md). A bad
// file gives one Fault naming the file and the place in it, e.g.
//   scenes/arena.json: entities[2].components[0] "Healt": unknown component type
// and leaves nothing of that scene or template behind.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/host/files/design_rules.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

class SceneFiles {
 public:
  // `folder` is the game folder every path in the files is relative to.
  SceneFiles(World& world, std::string folder);

  const std::string& Folder() const { return folder_; }
  World& GetWorld() const { return world_; }

  // Builds the scene file `path` into `scene`. Call it from a scene source, so the world runs the
  // create, enable and scene-loaded hooks afterwards. Throws a Fault; the scene is then left empty.
  void LoadScene(Scene& scene, const std::string& path);
  // The same for a scene text that did not come from a file; `source` names it in errors. With
  // `findings`, what the design rules find goes there instead of to the log.
  void LoadSceneText(Scene& scene, const std::string& source, std::string_view text,
                     std::vector<DesignFinding>* findings = nullptr);
  // A scene source that builds `path` and records any failure in LastError(). It refers to this
  // loader, which must outlive the world's use of it (GameFolder::Register sees to that).
  SceneSource SourceFor(const std::string& path);

  // Checking a game's files without playing: builds like LoadScene, but goes on past a bad entity,
  // component, key or field and returns every error (empty for a good file). A scene with errors
  // is left empty. Call it from a scene source, as LoadScene. What the design rules find in a file
  // without errors goes to the errors and, if given, `warnings` (design_rules.h); loading logs it.
  std::vector<std::string> CheckScene(Scene& scene, const std::string& path,
                                      std::vector<std::string>* warnings = nullptr);
  // The same for a template file; a good one stays in the template store.
  std::vector<std::string> CheckTemplate(const std::string& path,
                                         std::vector<std::string>* warnings = nullptr);

  // The entity of a template file, in the world's template store, loaded on first use.
  Entity& Template(const std::string& path);
  // Drops every template loaded so far, so the next use reads its file again (a reload).
  void ForgetTemplates();
  // The file a template entity came from ("" for other entities).
  std::string TemplatePathOf(const Entity& entity) const;

  // The scene file every play of the game starts with (game.json's first scene, or the scene file
  // played on its own). Managers that survive scene loads may come from it, so the design rules of
  // the other scenes ask whether it holds one.
  void SetFirstScene(std::string path);
  // Whether the first scene file holds a component of `type` or of a type derived from it, read
  // from the file and its templates (once) without building them.
  bool FirstSceneHolds(const TypeInfo& type);

  // The message of the last failed scene load through SourceFor ("" when the last one worked).
  const std::string& LastError() const { return lastError_; }

  // While set, each entity a scene file's own entity object builds (not the parts a template
  // copy brings with it) is noted with its place in the file, "entities[2].children[0]". The
  // scene editor finds an entity's place in the file by it.
  struct BuiltEntity {
    Handle<Entity> entity;
    std::string place;
  };
  void NoteBuiltEntities(std::vector<BuiltEntity>* into) { built_ = into; }

  // Deepest entity nesting a file may use.
  static constexpr int kMaxDepth = 200;

 private:
  friend class FileBuild;
  struct TemplateEntry {
    Handle<Entity> root;
    bool complete = false;                // its fields are read: it may be copied
    std::vector<DesignFinding> findings;  // of its design rules, when it was read
  };
  void LogDesignFindings(const std::vector<DesignFinding>& findings);
  static void SortFindings(const std::vector<DesignFinding>& findings,
                           std::vector<std::string>& errors, std::vector<std::string>* warnings);
  Entity& TemplateFor(const std::string& path, bool needComplete,
                      std::vector<std::string>* collect = nullptr);

  World& world_;
  std::string folder_;
  std::map<std::string, TemplateEntry> templates_;
  std::string lastError_;
  std::string firstScene_;
  std::optional<std::vector<const TypeInfo*>> firstSceneTypes_;  // read on the first question
  std::vector<BuiltEntity>* built_ = nullptr;
};

}  // namespace Velmora

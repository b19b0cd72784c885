#pragma once
// The scene editor: a scene file's text and a world built from it, kept together. Every change is
// made to the text (SceneDocument), then the world is built again from it, so what the editor
// shows is what the file loads as, and a change the game could not load is refused with the
// loader's own message before anything is kept. The world is paused: create and enable hooks run
// as a load runs them, no frame, physics or animation does.
//
// Changes are one step each in the history (undo and redo, kHistorySteps deep) and carry the
// selection with them. Saving writes the text back to the file it came from, atomically; a scene
// opened and saved unchanged is the same file byte for byte.
//
//   SceneEditor editor(world, files, "Arena", "scenes/arena.json");
//   editor.Open();
//   editor.Move({editor.Resolve("Hero")}, {1, 0, 0});
//   editor.Save();
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velmora/host/editor/scene_document.h"
#include "velmora/host/files/scene_files.h"
#include "velmora/host/math/types.h"

namespace Velmora {

class SceneEditor {
 public:
  static constexpr size_t kHistorySteps = 1000;

  // `scenePath` is relative to the game folder of `files`; `sceneName` is the name the world
  // knows the scene by (its scenes registered, as GameFolder::Register does).
  SceneEditor(World& world, std::shared_ptr<SceneFiles> files, std::string sceneName,
              std::string scenePath);

  // Reads the file and builds the world from it. Throws a Fault when the file cannot be read or
  // loaded.
  void Open();

  World& GetWorld() const { return world_; }
  SceneFiles& Files() const { return *files_; }
  const SceneDocument& Document() const { return *document_; }
  const std::string& ScenePath() const { return scenePath_; }
  const std::string& SceneName() const { return sceneName_; }
  std::string FullPath() const;
  // The text differs from the file's as last read or saved.
  bool Unsaved() const;
  // Writes the text to the file atomically. A Fault when it cannot be written, or when the design
  // rules find an error in it (so every file written passes --check); the text stays unsaved then.
  void Save();
  // What the design rules found in the text as last built (warnings and errors, with places).
  const std::vector<DesignFinding>& Findings() const { return findings_; }
  // The file changed on disk: its text becomes the editor's, as one step that undo takes back.
  // False when it holds what the editor has anyway.
  bool TakeFileFromDisk();

  // ---- The world built from the text
  // Builds the world again if an undo or redo changed the text since the last build.
  void Refresh();
  // Builds it again anyway, after files it reads changed (templates); the load's error, or "".
  std::string Rebuild() { return Build(); }
  // Where what an editor quits without saving is kept: the scene file's path + ".unsaved".
  std::string RecoveryPath() const { return FullPath() + ".unsaved"; }
  // Writes the unsaved text there (true), when there is any.
  bool KeepUnsaved();
  // The text a session before quit without saving, as one step (undo takes it back); false when
  // there is none.
  bool Recover();
  // How many times the world was built: its entities are new ones after each.
  size_t BuildCount() const { return builds_; }
  // The entity built from the file's entity at `path`, or null.
  Entity* LiveEntity(const EntityPath& path);
  // The place in the file of the entity itself, or (with `orAbove`) of the nearest entity above
  // it that has one: the parts a template copy brings have none of their own.
  std::optional<EntityPath> PathOf(const Entity& entity, bool orAbove = false);
  // Every entity built from the file, in the file's order.
  std::vector<EntityPath> AllPaths() const;
  // The component entry of the file a live component comes from, when it has one of its own (a
  // template copy's components have one only where the file sets their fields).
  std::optional<size_t> EntryOf(const Component& component);

  // ---- Names, as edit scripts give them: "#id", a path of names from a root ("Hero/Gun"),
  // a place ("@2/0"), or "." for the first selected entity. Throws a Fault naming the problem.
  EntityPath Resolve(const std::string& name);

  // ---- The selection: places in the file, the first one is the one the inspector shows.
  const std::vector<EntityPath>& Selection() const { return selection_; }
  void Select(std::vector<EntityPath> paths);

  // ---- Changes. Each is one step of the history and leaves the changed entities selected; one
  // that fails, or that would leave a file the game cannot load, throws a Fault with the reason
  // and changes nothing.
  // An entity key (name, tag, layer, active, position, rotation, scale) to a JSON value.
  void SetEntityValue(const EntityPath& path, const std::string& key, const std::string& json);
  // Placement: by a world-space offset, a turn about world axes (Euler degrees, Z then X then Y)
  // about each entity's own position, a factor on each entity's own scale. Entities under another
  // selected one move with it only.
  void Move(const std::vector<EntityPath>& paths, Vector3 offset);
  void Turn(const std::vector<EntityPath>& paths, Vector3 degrees);
  void Scale(const std::vector<EntityPath>& paths, Vector3 factor);
  // Local placement as the handles leave it, one step for all of them.
  struct Placement {
    EntityPath path;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  void Place(const std::vector<Placement>& placements);
  // A field of the live component (by its index on the entity) at `field`, a path through
  // records and lists ("_Data._FloatList[0].defaultValue"), to a JSON value in the file's form.
  void SetField(const EntityPath& path, size_t component, const std::string& field,
                const std::string& json);
  // An item into, or out of, the list at `field`.
  void InsertListItem(const EntityPath& path, size_t component, const std::string& field,
                      size_t index, const std::string& json);
  void RemoveListItem(const EntityPath& path, size_t component, const std::string& field,
                      size_t index);
  // A reference field set to the entity at `target`, by its id (one is given to it when it has
  // none).
  void SetReference(const EntityPath& path, size_t component, const std::string& field,
                    const EntityPath& target);
  // A new entity, or a copy of a template file, as the last child of `parent` (empty: a root),
  // at a local position.
  EntityPath AddEntity(const EntityPath& parent, const std::string& name, Vector3 position);
  EntityPath AddTemplate(const EntityPath& parent, const std::string& templatePath,
                         Vector3 position);
  void AddComponent(const EntityPath& path, const std::string& type);
  void RemoveComponent(const EntityPath& path, size_t component);
  // Copies placed after their originals (their ids renamed, references among them following);
  // returns the copies' places.
  std::vector<EntityPath> Duplicate(const std::vector<EntityPath>& paths);
  void Delete(const std::vector<EntityPath>& paths);
  // Under another entity (empty: a root) as its last child, keeping its place in the world.
  EntityPath Reparent(const EntityPath& path, const EntityPath& parent);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  size_t UndoSteps() const { return undo_.size(); }
  bool Undo();
  bool Redo();

  // The live value at `field` of the component, in the form the file would write it: references
  // by id, given to their entities when they have none if `giveIds` (inside a change only).
  std::string ValueJson(const Component& component, const std::string& field, bool giveIds = false);

  // Component types a file can name, and the game folder's template and data-asset files.
  static std::vector<std::string> ComponentTypes();
  std::vector<std::string> TemplateFiles() const;
  // Data-asset files of that type (or of a type derived from it).
  std::vector<std::string> AssetFiles(const std::string& type) const;

 private:
  struct Step {
    size_t at = 0;
    std::string removed, inserted;
    std::vector<EntityPath> selectionBefore, selectionAfter;
  };

  // Runs `edit` on the text as one step; see the changes above.
  template <class Edit>
  void Change(Edit&& edit);
  // Builds the world from the text; the load's error, or "".
  std::string Build();
  void ApplyStep(const Step& step, bool forward);

  // An entity whose first key is `first` ("name": ..., "template": ...), as the last child.
  EntityPath AddChild(const EntityPath& parent, const std::string& first, Vector3 position);
  size_t EntryFor(const EntityPath& path, const Component& component);
  void WriteField(const EntityPath& path, size_t component, const std::string& field,
                  const std::string& json, const std::optional<size_t>& listIndex, bool insert);
  std::string ReferenceTo(const Entity& entity, bool giveId);
  void SetPlacement(const EntityPath& path, const Entity& entity, Vector3 position,
                    Quaternion rotation, Vector3 scale);
  // The selected entities without those under another of them.
  std::vector<EntityPath> Outermost(const std::vector<EntityPath>& paths) const;

  friend class EditorReferences;

  World& world_;
  std::shared_ptr<SceneFiles> files_;
  std::string sceneName_, scenePath_;
  std::unique_ptr<SceneDocument> document_;
  std::string saved_;      // the file's text as last read or written
  std::string builtText_;  // the text the world was last built from
  std::vector<SceneFiles::BuiltEntity> built_;
  std::string buildError_;
  size_t builds_ = 0;
  bool changing_ = false;
  std::vector<DesignFinding> findings_;
  std::vector<EntityPath> selection_;
  std::vector<Step> undo_, redo_;
};

}  // namespace Velmora

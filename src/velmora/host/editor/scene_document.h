#pragma once
// The text of a scene file under edit, and the changes the editor makes to it, in the file's own
// terms: an entity is the object at a path of indices ("entities", then each "children"), a
// component an entry of its "components". Each change rewrites only the value it is about, so
// the comments, the order of entities, keys and fields, the short forms and the overrides of
// template copies all stay as written. Nothing here knows the world; SceneEditor keeps the two
// together.
#include <string>
#include <vector>

#include "velmora/host/files/json_text.h"

namespace Velmora {

// Index in the file's "entities", then in each "children" below it.
using EntityPath = std::vector<size_t>;

// "entities[2].children[0]" -> {2, 0}; the places the scene loader gives.
EntityPath EntityPathOfPlace(const std::string& place);
// "@2/0": how edit scripts and messages name an entity by its place.
std::string EntityPathText(const EntityPath& path);

class SceneDocument {
 public:
  // Throws a Fault when the text is not JSON or not a scene file's shape.
  SceneDocument(std::string text, std::string source);

  const std::string& Text() const { return file_.Text(); }
  const std::string& Source() const { return file_.Source(); }
  const JsonText& File() const { return file_; }
  // Puts back an earlier text (undo).
  void SetText(std::string text) { file_.SetText(std::move(text)); }

  // ---- Entities
  static JsonPointer PointerTo(const EntityPath& path);
  const JsonNode* Entity(const EntityPath& path) const;
  // How many entities are at the root (empty parent) or under that entity in the file.
  size_t ChildCount(const EntityPath& parent) const;
  bool IsTemplateCopy(const EntityPath& path) const;
  // The entity's "id", or "".
  std::string IdOf(const EntityPath& path) const;
  // Every id of the file.
  std::vector<std::string> Ids() const;
  // A free id made from `name` ("goblin", "goblin2"...).
  std::string FreeId(const std::string& name) const;
  // Sets an entity key (name, tag, layer, active, position, rotation, scale, id) to a JSON value;
  // a key the entity lacks goes where the format lists it (after "name", before "components").
  void SetEntityKey(const EntityPath& path, const std::string& key, const std::string& value);
  void RemoveEntityKey(const EntityPath& path, const std::string& key);
  // Adds the entity's JSON text as item `index` of the root list or of `parent`'s children
  // (made when missing); returns its path.
  EntityPath InsertEntity(const EntityPath& parent, size_t index, const std::string& entity);
  // Takes the entity out of the file and returns its text as written.
  std::string RemoveEntity(const EntityPath& path);
  // The entity's text as written; with `indent`, its inner lines moved to start there.
  std::string EntityText(const EntityPath& path) const;
  std::string EntityText(const EntityPath& path, const std::string& indent) const;
  // How the entities at the root (empty parent) or under that entity are indented, and whether
  // they are written on one line with it.
  std::string ChildIndent(const EntityPath& parent) const;
  bool ChildrenOnOneLine(const EntityPath& parent) const;

  // ---- Components of an entity: the entries of its "components"
  size_t ComponentCount(const EntityPath& path) const;
  const JsonNode* Component(const EntityPath& path, size_t entry) const;
  std::string ComponentType(const EntityPath& path, size_t entry) const;
  // Appends `{"type": ...}` (with fields, a JSON object, when not empty); returns its index.
  size_t AddComponent(const EntityPath& path, const std::string& type,
                      const std::string& fields = "");
  void RemoveComponent(const EntityPath& path, size_t entry);
  // Where a field's value is in the file: its component entry's "fields", then `inner`.
  static JsonPointer FieldPointer(const EntityPath& path, size_t entry, const JsonPointer& inner);
  void SetAt(const JsonPointer& pointer, const std::string& value);
  // An item into, or out of, the list at `list` (a Fault when it is not a list or has no such
  // item).
  void InsertItemAt(const JsonPointer& list, size_t index, const std::string& item);
  void RemoveItemAt(const JsonPointer& list, size_t index);

 private:
  // The indentation of the line the entity starts on.
  std::string IndentOfEntity(const EntityPath& path) const;

  JsonText file_;
};

}  // namespace Velmora

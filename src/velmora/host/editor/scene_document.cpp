#include "velmora/host/editor/scene_document.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "velmora/host/core/fault.h"

namespace Velmora {
namespace {

// The order the format lists an entity's keys in: a key an entity lacks is added after those
// before it.
constexpr const char* kEntityKeyOrder[] = {"template", "id",         "name",     "tag",
                                           "layer",    "active",     "position", "rotation",
                                           "scale",    "components", "children"};

size_t EntityKeyRank(const std::string& key) {
  for (size_t i = 0; i < std::size(kEntityKeyOrder); ++i) {
    if (key == kEntityKeyOrder[i]) return i;
  }
  return std::size(kEntityKeyOrder);
}

size_t EntityKeyPosition(const JsonNode& entity, const std::string& key) {
  const size_t rank = EntityKeyRank(key);
  size_t at = 0;
  for (size_t i = 0; i < entity.items.size(); ++i) {
    if (EntityKeyRank(entity.items[i].key) < rank) at = i + 1;
  }
  return at;
}

void CollectIds(const JsonNode& entities, std::vector<std::string>& ids) {
  if (!entities.IsArray()) return;
  for (const JsonNode& entity : entities.items) {
    if (const JsonNode* id = entity.Member("id"); id && id->IsString()) ids.push_back(id->text);
    if (const JsonNode* children = entity.Member("children")) CollectIds(*children, ids);
  }
}

// Lines after the first move from one indentation to another.
std::string Reindent(std::string_view text, const std::string& from, const std::string& to) {
  std::string out;
  size_t start = 0;
  for (bool first = true; start <= text.size(); first = false) {
    const size_t newline = text.find('\n', start);
    std::string_view line = text.substr(
        start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    if (!first) {
      out += '\n';
      if (line.substr(0, from.size()) == from) {
        out += to;
        line.remove_prefix(from.size());
      }
    }
    out += line;
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return out;
}

}  // namespace

EntityPath EntityPathOfPlace(const std::string& place) {
  EntityPath path;
  for (size_t open = place.find('['); open != std::string::npos; open = place.find('[', open + 1)) {
    path.push_back(std::stoul(place.substr(open + 1)));
  }
  return path;
}

std::string EntityPathText(const EntityPath& path) {
  std::string text = "@";
  for (size_t i = 0; i < path.size(); ++i) text += (i ? "/" : "") + std::to_string(path[i]);
  return text;
}

SceneDocument::SceneDocument(std::string text, std::string source)
    : file_(std::move(text), std::move(source)) {
  const JsonNode* entities = file_.Root().Member("entities");
  if (!file_.Root().IsObject() || (entities && !entities->IsArray())) {
    throw Fault(Source() + ": not a scene file (an object with a list of \"entities\")");
  }
}

JsonPointer SceneDocument::PointerTo(const EntityPath& path) {
  JsonPointer pointer;
  for (size_t i = 0; i < path.size(); ++i) {
    pointer.push_back(JsonStep::Key(i == 0 ? "entities" : "children"));
    pointer.push_back(JsonStep::Index(path[i]));
  }
  return pointer;
}

const JsonNode* SceneDocument::Entity(const EntityPath& path) const {
  if (path.empty()) return nullptr;
  const JsonNode* node = FindNode(file_.Root(), PointerTo(path));
  return node && node->IsObject() ? node : nullptr;
}

size_t SceneDocument::ChildCount(const EntityPath& parent) const {
  const JsonNode* list = nullptr;
  if (parent.empty()) {
    list = file_.Root().Member("entities");
  } else if (const JsonNode* entity = Entity(parent)) {
    list = entity->Member("children");
  }
  return list && list->IsArray() ? list->items.size() : 0;
}

bool SceneDocument::IsTemplateCopy(const EntityPath& path) const {
  const JsonNode* entity = Entity(path);
  return entity && entity->Member("template");
}

std::string SceneDocument::IdOf(const EntityPath& path) const {
  const JsonNode* entity = Entity(path);
  const JsonNode* id = entity ? entity->Member("id") : nullptr;
  return id && id->IsString() ? id->text : "";
}

std::vector<std::string> SceneDocument::Ids() const {
  std::vector<std::string> ids;
  if (const JsonNode* entities = file_.Root().Member("entities")) CollectIds(*entities, ids);
  return ids;
}

std::string SceneDocument::FreeId(const std::string& name) const {
  // Letters and digits of the name, lower-case first letter: "Goblin chief" -> "goblinChief".
  std::string base;
  bool upper = false;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      base += static_cast<char>(base.empty() ? std::tolower(static_cast<unsigned char>(c))
                                : upper      ? std::toupper(static_cast<unsigned char>(c))
                                             : c);
      upper = false;
    } else {
      upper = true;
    }
  }
  if (base.empty()) base = "entity";
  const std::vector<std::string> taken = Ids();
  const std::set<std::string> used(taken.begin(), taken.end());
  if (!used.count(base)) return base;
  for (int n = 2;; ++n) {
    if (!used.count(base + std::to_string(n))) return base + std::to_string(n);
  }
}

void SceneDocument::SetEntityKey(const EntityPath& path, const std::string& key,
                                 const std::string& value) {
  if (!Entity(path)) throw Fault(Source() + ": no entity " + EntityPathText(path));
  JsonPointer pointer = PointerTo(path);
  pointer.push_back(JsonStep::Key(key));
  SetNode(file_, pointer, value, &EntityKeyPosition);
}

void SceneDocument::RemoveEntityKey(const EntityPath& path, const std::string& key) {
  JsonPointer pointer = PointerTo(path);
  pointer.push_back(JsonStep::Key(key));
  RemoveNode(file_, pointer);
}

EntityPath SceneDocument::InsertEntity(const EntityPath& parent, size_t index,
                                       const std::string& entity) {
  JsonPointer list;
  if (parent.empty()) {
    if (!file_.Root().Member("entities")) SetNode(file_, {JsonStep::Key("entities")}, "[]");
    list = {JsonStep::Key("entities")};
  } else {
    if (!Entity(parent)) throw Fault(Source() + ": no entity " + EntityPathText(parent));
    list = PointerTo(parent);
    list.push_back(JsonStep::Key("children"));
    if (!FindNode(file_.Root(), list)) SetNode(file_, list, "[]", &EntityKeyPosition);
  }
  const JsonNode& node = *FindNode(file_.Root(), list);
  index = std::min(index, node.items.size());
  file_.Apply(InsertItem(file_, node, index, entity));
  EntityPath made = parent;
  made.push_back(index);
  return made;
}

std::string SceneDocument::RemoveEntity(const EntityPath& path) {
  const JsonNode* entity = Entity(path);
  if (!entity) throw Fault(Source() + ": no entity " + EntityPathText(path));
  std::string text(file_.Of(*entity));
  JsonPointer pointer = PointerTo(path);
  RemoveNode(file_, pointer);
  // An entity whose last child went keeps no empty list behind.
  if (path.size() > 1) {
    JsonPointer children(pointer.begin(), pointer.end() - 1);
    if (const JsonNode* list = FindNode(file_.Root(), children); list && list->items.empty()) {
      RemoveNode(file_, children);
    }
  }
  return text;
}

std::string SceneDocument::IndentOfEntity(const EntityPath& path) const {
  const JsonNode* entity = Entity(path);
  if (!entity) return "";
  const std::string& text = file_.Text();
  const size_t newline =
      entity->begin == 0 ? std::string::npos : text.rfind('\n', entity->begin - 1);
  const size_t start = newline == std::string::npos ? 0 : newline + 1;
  const std::string before = text.substr(start, entity->begin - start);
  return before.find_first_not_of(" \t") == std::string::npos ? before : "";
}

std::string SceneDocument::EntityText(const EntityPath& path) const {
  const JsonNode* entity = Entity(path);
  if (!entity) throw Fault(Source() + ": no entity " + EntityPathText(path));
  return std::string(file_.Of(*entity));
}

std::string SceneDocument::ChildIndent(const EntityPath& parent) const {
  const size_t count = ChildCount(parent);
  if (count > 0) {
    EntityPath first = parent;
    first.push_back(0);
    if (const std::string indent = IndentOfEntity(first); !indent.empty()) return indent;
  }
  return (parent.empty() ? "" : IndentOfEntity(parent)) + "  ";
}

bool SceneDocument::ChildrenOnOneLine(const EntityPath& parent) const {
  const JsonNode* list = parent.empty()
                             ? file_.Root().Member("entities")
                             : (Entity(parent) ? Entity(parent)->Member("children") : nullptr);
  const JsonNode* around = list ? list : Entity(parent);
  if (!around || (list && list->items.empty())) return false;
  const size_t end = list ? list->ItemBegin(0) : around->end;
  return file_.Text().substr(around->begin, end - around->begin).find('\n') == std::string::npos;
}

std::string SceneDocument::EntityText(const EntityPath& path, const std::string& indent) const {
  const JsonNode* entity = Entity(path);
  if (!entity) throw Fault(Source() + ": no entity " + EntityPathText(path));
  return Reindent(file_.Of(*entity), IndentOfEntity(path), indent);
}

size_t SceneDocument::ComponentCount(const EntityPath& path) const {
  const JsonNode* entity = Entity(path);
  const JsonNode* list = entity ? entity->Member("components") : nullptr;
  return list && list->IsArray() ? list->items.size() : 0;
}

const JsonNode* SceneDocument::Component(const EntityPath& path, size_t entry) const {
  const JsonNode* entity = Entity(path);
  const JsonNode* list = entity ? entity->Member("components") : nullptr;
  return list && list->IsArray() ? list->Item(entry) : nullptr;
}

std::string SceneDocument::ComponentType(const EntityPath& path, size_t entry) const {
  const JsonNode* component = Component(path, entry);
  const JsonNode* type = component ? component->Member("type") : nullptr;
  return type && type->IsString() ? type->text : "";
}

size_t SceneDocument::AddComponent(const EntityPath& path, const std::string& type,
                                   const std::string& fields) {
  if (!Entity(path)) throw Fault(Source() + ": no entity " + EntityPathText(path));
  JsonPointer list = PointerTo(path);
  list.push_back(JsonStep::Key("components"));
  if (!FindNode(file_.Root(), list)) SetNode(file_, list, "[]", &EntityKeyPosition);
  const JsonNode& node = *FindNode(file_.Root(), list);
  const size_t index = node.items.size();
  std::string entry = "{" + MemberText("type", JsonQuote(type));
  if (!fields.empty()) entry += ", " + MemberText("fields", fields);
  file_.Apply(InsertItem(file_, node, index, entry + "}"));
  return index;
}

void SceneDocument::RemoveComponent(const EntityPath& path, size_t entry) {
  JsonPointer pointer = PointerTo(path);
  pointer.push_back(JsonStep::Key("components"));
  pointer.push_back(JsonStep::Index(entry));
  if (!RemoveNode(file_, pointer)) {
    throw Fault(Source() + ": " + EntityPathText(path) + " has no component entry " +
                std::to_string(entry));
  }
  pointer.pop_back();
  if (const JsonNode* list = FindNode(file_.Root(), pointer); list && list->items.empty()) {
    RemoveNode(file_, pointer);
  }
}

JsonPointer SceneDocument::FieldPointer(const EntityPath& path, size_t entry,
                                        const JsonPointer& inner) {
  JsonPointer pointer = PointerTo(path);
  pointer.push_back(JsonStep::Key("components"));
  pointer.push_back(JsonStep::Index(entry));
  pointer.push_back(JsonStep::Key("fields"));
  pointer.insert(pointer.end(), inner.begin(), inner.end());
  return pointer;
}

void SceneDocument::SetAt(const JsonPointer& pointer, const std::string& value) {
  SetNode(file_, pointer, value);
}

void SceneDocument::InsertItemAt(const JsonPointer& list, size_t index, const std::string& item) {
  const JsonNode* node = FindNode(file_.Root(), list);
  if (!node || !node->IsArray()) throw Fault(Source() + ": not a list there");
  file_.Apply(InsertItem(file_, *node, std::min(index, node->items.size()), item));
}

void SceneDocument::RemoveItemAt(const JsonPointer& list, size_t index) {
  const JsonNode* node = FindNode(file_.Root(), list);
  if (!node || !node->IsArray()) throw Fault(Source() + ": not a list there");
  if (index >= node->items.size()) throw Fault(Source() + ": no item " + std::to_string(index));
  file_.Apply(RemoveItem(file_, *node, index));
}

}  // namespace Velmora

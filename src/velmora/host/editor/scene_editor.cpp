#include "velmora/host/editor/scene_editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/designer_files.h"
#include "velmora/host/files/folder_path.h"
#include "velmora/host/files/scene_writer.h"
#include "velmora/host/format/float_text.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/field_path.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {

// References in values the editor writes: by the id of the entity they point at (given one when
// it has none), by a path of names for the parts of template copies, by file for templates.
class EditorReferences : public SceneReferenceWriter {
 public:
  EditorReferences(SceneEditor& editor, bool giveIds) : editor_(editor), giveIds_(giveIds) {}
  bool DesignerForms() const override { return true; }

 protected:
  std::string ReferenceText(ObjectId id) const override {
    Object* object = ObjectRegistry::Find(id);
    const Entity* entity = dynamic_cast<Entity*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) entity = &component->GetEntity();
    return entity ? editor_.ReferenceTo(*entity, giveIds_) : "";
  }

 private:
  SceneEditor& editor_;
  bool giveIds_;
};

namespace {

// What a handle leaves is rounded a little, so a file reads 3 rather than 2.99999976.
float TidyNumber(float value, double step) {
  const double rounded = std::round(value / step) * step;
  return std::abs(rounded - value) < step * 0.5 ? static_cast<float>(rounded) + 0.f : value;
}

std::string NumberJson(float value) {
  char text[kFloatTextMax];
  return std::string(text, FloatToChars(text, value));
}

std::string VectorJson(const float* values, int count, const char* names, const JsonNode* like) {
  std::string out;
  const bool asObject = like && like->IsObject();
  out += asObject ? "{" : "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += ", ";
    if (asObject) out += MemberText(std::string(1, names[i]), "");
    out += NumberJson(values[i]);
  }
  return out + (asObject ? "}" : "]");
}

// Written the way the file already writes that value: {"x", "y", "z"} where it uses objects.
std::string Vector3Json(Vector3 v, const JsonNode* like, double step) {
  const float values[3] = {TidyNumber(v.x, step), TidyNumber(v.y, step), TidyNumber(v.z, step)};
  return VectorJson(values, 3, "xyz", like);
}

bool IsQuaternionForm(const JsonNode* node) {
  return node &&
         ((node->IsObject() && node->Member("w")) || (node->IsArray() && node->items.size() == 4));
}

// An angle the same as `value` (mod 360) nearest to `near`, so -10 stays -10, not 350.
float NearAngle(float value, float near) {
  return value + 360.f * std::round((near - value) / 360.f);
}

Vector3 EulerOfNode(const JsonText& file, const JsonNode* node) {
  Vector3 out(0);
  if (!node) return out;
  const auto read = [&](const JsonNode* n, float& into) {
    if (n && n->kind == JsonNode::Kind::Number) into = std::stof(std::string(file.Of(*n)));
  };
  if (node->IsArray()) {
    for (int i = 0; i < 3; ++i) read(node->Item(static_cast<size_t>(i)), out[i]);
  } else if (node->IsObject()) {
    read(node->Member("x"), out.x);
    read(node->Member("y"), out.y);
    read(node->Member("z"), out.z);
  }
  return out;
}

bool Near(Vector3 a, Vector3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-5f))); }

bool IsUnder(const EntityPath& path, const EntityPath& above) {
  return path.size() > above.size() && std::equal(above.begin(), above.end(), path.begin());
}

// `path` after the entity at `removed` left the file: later siblings move up one.
EntityPath AfterRemoval(EntityPath path, const EntityPath& removed) {
  const size_t depth = removed.size() - 1;
  if (path.size() > depth &&
      std::equal(removed.begin(), removed.begin() + static_cast<long>(depth), path.begin()) &&
      path[depth] > removed[depth]) {
    --path[depth];
  }
  return path;
}

// `path` after an entity went in at `inserted`: later siblings move down one.
EntityPath AfterInsertion(EntityPath path, const EntityPath& inserted) {
  const size_t depth = inserted.size() - 1;
  if (path.size() > depth &&
      std::equal(inserted.begin(), inserted.begin() + static_cast<long>(depth), path.begin()) &&
      path[depth] >= inserted[depth]) {
    ++path[depth];
  }
  return path;
}

// An entity's text with new names for the ids in it (not in `taken`, which grows by them), and
// the references inside it to those ids following them.
std::string CopyWithFreshIds(const std::string& entity, std::vector<std::string>& taken) {
  const JsonText copy(entity, "copy");
  std::vector<std::pair<std::string, std::string>> renamed;
  std::vector<const JsonNode*> entities{&copy.Root()};
  while (!entities.empty()) {
    const JsonNode* at = entities.back();
    entities.pop_back();
    if (const JsonNode* id = at->Member("id"); id && id->IsString()) {
      std::string fresh = id->text;
      for (int n = 2; std::find(taken.begin(), taken.end(), fresh) != taken.end(); ++n) {
        fresh = id->text + std::to_string(n);
      }
      taken.push_back(fresh);
      renamed.push_back({id->text, fresh});
    }
    if (const JsonNode* children = at->Member("children"); children && children->IsArray()) {
      for (const JsonNode& child : children->items) entities.push_back(&child);
    }
  }
  std::vector<TextChange> changes;
  std::vector<const JsonNode*> all{&copy.Root()};
  while (!all.empty()) {
    const JsonNode* at = all.back();
    all.pop_back();
    for (const JsonNode& item : at->items) all.push_back(&item);
    if (!at->IsString()) continue;
    for (const auto& [from, to] : renamed) {
      if (at->text == "#" + from) changes.push_back({at->begin, at->end, JsonQuote("#" + to)});
      if (at->key == "id" && at->text == from)
        changes.push_back({at->begin, at->end, JsonQuote(to)});
    }
  }
  // From the end, so each change finds its place unmoved.
  std::sort(changes.begin(), changes.end(),
            [](const TextChange& a, const TextChange& b) { return a.begin > b.begin; });
  std::string text = copy.Text();
  for (const TextChange& c : changes) text.replace(c.begin, c.end - c.begin, c.text);
  return text;
}

JsonPointer PointerOf(const std::vector<FieldPathStep>& steps, size_t count) {
  JsonPointer pointer;
  for (size_t i = 0; i < count; ++i) {
    pointer.push_back(steps[i].IsIndex() ? JsonStep::Index(steps[i].index)
                                         : JsonStep::Key(steps[i].name));
  }
  return pointer;
}

JsonPointer Joined(JsonPointer a, const JsonPointer& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The types along a field path: types[i] is the type of the value steps[0..i] name.
std::vector<const ValueType*> TypesAlong(const TypeInfo& component,
                                         const std::vector<FieldPathStep>& steps,
                                         const std::string& path) {
  std::vector<const ValueType*> types;
  const ValueType* type = nullptr;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].IsIndex()) {
      if (!type || type->kind != ValueKind::List) {
        throw Fault("\"" + path + "\": [" + std::to_string(steps[i].index) +
                    "] of a value that is not a list");
      }
      type = type->element();
    } else {
      const FieldInfo* field = nullptr;
      if (i == 0) {
        field = component.FindField(steps[i].name);
      } else if (type && type->kind == ValueKind::Record && type->record) {
        field = type->record().FindField(steps[i].name);
      }
      if (!field) throw Fault("\"" + path + "\": " + component.name + " has no field like that");
      if (!field->designer) throw Fault("\"" + path + "\": a run-time field, not set in files");
      type = field->type;
    }
    types.push_back(type);
  }
  return types;
}

}  // namespace

SceneEditor::SceneEditor(World& world, std::shared_ptr<SceneFiles> files, std::string sceneName,
                         std::string scenePath)
    : world_(world),
      files_(std::move(files)),
      sceneName_(std::move(sceneName)),
      scenePath_(std::move(scenePath)) {}

std::string SceneEditor::FullPath() const { return PathInFolder(files_->Folder(), scenePath_); }

void SceneEditor::Open() {
  RequireGameFile(FullPath(), scenePath_);
  saved_ = Storage::ReadText(FullPath());
  document_ = std::make_unique<SceneDocument>(saved_, scenePath_);
  world_.SetPaused(true);
  const std::string error = Build();
  if (!error.empty()) throw Fault(error);
}

bool SceneEditor::Unsaved() const { return document_->Text() != saved_; }

void SceneEditor::Save() {
  Refresh();
  std::string errors;
  for (const DesignFinding& finding : findings_) {
    if (finding.severity == DesignSeverity::Error) errors += "\n" + finding.text;
  }
  if (!errors.empty()) throw Fault(scenePath_ + " not saved: --check would fail on it:" + errors);
  Storage::WriteText(FullPath(), document_->Text());
  saved_ = document_->Text();
  if (Storage::Exists(RecoveryPath())) Storage::Delete(RecoveryPath());
}

bool SceneEditor::KeepUnsaved() {
  if (!Unsaved()) return false;
  Storage::WriteText(RecoveryPath(), document_->Text());
  return true;
}

bool SceneEditor::Recover() {
  if (!Storage::Exists(RecoveryPath())) return false;
  const std::string text = Storage::ReadText(RecoveryPath());
  if (text == document_->Text()) return false;
  Change([&] { document_->SetText(text); });
  return true;
}

bool SceneEditor::TakeFileFromDisk() {
  const std::string text = Storage::ReadText(FullPath());
  if (text == document_->Text()) {
    saved_ = text;
    return false;
  }
  Change([&] { document_->SetText(text); });
  saved_ = text;
  return true;
}

std::string SceneEditor::Build() {
  world_.MakeCurrent();
  ++builds_;
  // What the last build kept alive goes with it: the world shows the file and nothing else.
  Scene& kept = world_.KeepAliveScene();
  while (kept.RootCount() > 0) world_.DestroyImmediate(kept.RootAt(kept.RootCount() - 1));
  built_.clear();
  buildError_.clear();
  findings_.clear();
  const std::string text = document_->Text();
  files_->NoteBuiltEntities(&built_);
  world_.RegisterScene(sceneName_, [this, text](World&, Scene& scene) {
    try {
      files_->LoadSceneText(scene, scenePath_, text, &findings_);
    } catch (const std::exception& e) {
      buildError_ = e.what();
    }
  });
  world_.LoadSceneNow(sceneName_);
  files_->NoteBuiltEntities(nullptr);
  if (!buildError_.empty()) built_.clear();
  builtText_ = text;
  return buildError_;
}

void SceneEditor::Refresh() {
  // Inside a change the world stays as the change found it: what it reads of the live entities
  // is how they stood before, and the world is built once, at the end.
  if (!changing_ && builtText_ != document_->Text()) Build();
}

Entity* SceneEditor::LiveEntity(const EntityPath& path) {
  Refresh();
  for (const auto& built : built_) {
    if (EntityPathOfPlace(built.place) == path) return built.entity.TryGet();
  }
  return nullptr;
}

std::optional<EntityPath> SceneEditor::PathOf(const Entity& entity, bool orAbove) {
  Refresh();
  for (const Entity* e = &entity; e; e = orAbove ? e->Parent() : nullptr) {
    for (const auto& built : built_) {
      if (built.entity.TryGet() == e) return EntityPathOfPlace(built.place);
    }
  }
  return std::nullopt;
}

std::vector<EntityPath> SceneEditor::AllPaths() const {
  std::vector<EntityPath> paths;
  for (const auto& built : built_) paths.push_back(EntityPathOfPlace(built.place));
  return paths;
}

std::optional<size_t> SceneEditor::EntryOf(const Component& component) {
  const Entity& entity = component.GetEntity();
  const std::optional<EntityPath> path = PathOf(entity);
  if (!path) return std::nullopt;
  size_t index = 0;
  while (index < entity.ComponentCount() && &entity.ComponentAt(index) != &component) ++index;
  if (!document_->IsTemplateCopy(*path)) {
    if (index < document_->ComponentCount(*path)) return index;
    return std::nullopt;
  }
  // A template copy's n-th component of a type takes the n-th entry of that type.
  size_t nth = 0;
  for (size_t i = 0; i < index; ++i) nth += &entity.ComponentAt(i).Type() == &component.Type();
  for (size_t entry = 0; entry < document_->ComponentCount(*path); ++entry) {
    if (document_->ComponentType(*path, entry) == component.Type().name && nth-- == 0) return entry;
  }
  return std::nullopt;
}

size_t SceneEditor::EntryFor(const EntityPath& path, const Component& component) {
  if (auto entry = EntryOf(component)) return *entry;
  if (!document_->IsTemplateCopy(path)) {
    throw Fault("the " + component.Type().name + " of " + EntityPathText(path) +
                " is not in the file (a hook made it)");
  }
  // Entries of the type up to the component's own: the ones before it set nothing.
  const Entity& entity = component.GetEntity();
  size_t nth = 0;
  for (size_t i = 0; i < entity.ComponentCount() && &entity.ComponentAt(i) != &component; ++i) {
    nth += &entity.ComponentAt(i).Type() == &component.Type();
  }
  size_t have = 0;
  for (size_t entry = 0; entry < document_->ComponentCount(path); ++entry) {
    have += document_->ComponentType(path, entry) == component.Type().name;
  }
  size_t entry = 0;
  for (; have <= nth; ++have) entry = document_->AddComponent(path, component.Type().name);
  return entry;
}

EntityPath SceneEditor::Resolve(const std::string& name) {
  Refresh();
  if (name == ".") {
    if (selection_.empty()) throw Fault("\".\": nothing is selected");
    return selection_.front();
  }
  if (!name.empty() && name[0] == '@') {
    EntityPath path;
    std::string digits;
    for (size_t i = 1; i <= name.size(); ++i) {
      if (i == name.size() || name[i] == '/') {
        if (digits.empty()) throw Fault("\"" + name + "\": a place is @ and indices, as @2/0");
        path.push_back(std::stoul(digits));
        digits.clear();
      } else if (std::isdigit(static_cast<unsigned char>(name[i])) && digits.size() < 8) {
        digits += name[i];
      } else {
        throw Fault("\"" + name + "\": a place is @ and indices, as @2/0");
      }
    }
    if (!document_->Entity(path)) throw Fault("\"" + name + "\": no entity at that place");
    return path;
  }
  if (!name.empty() && name[0] == '#') {
    for (const EntityPath& path : AllPaths()) {
      if (document_->IdOf(path) == name.substr(1)) return path;
    }
    throw Fault("\"" + name + "\": no entity has that id");
  }
  // A path of names from a root, as reference texts name entities.
  const size_t slash = name.find('/');
  const std::string first = name.substr(0, slash);
  for (const EntityPath& path : AllPaths()) {
    if (path.size() != 1) continue;
    Entity* root = LiveEntity(path);
    if (!root || root->Name() != first) continue;
    if (slash == std::string::npos) return path;
    Entity* child = root->FindChild(name.substr(slash + 1));
    if (!child) continue;
    if (auto found = PathOf(*child)) return *found;
    throw Fault("\"" + name + "\" is part of the template copy \"" + first +
                "\": it has no place of its own in the file");
  }
  throw Fault("\"" + name + "\": no entity of that name");
}

void SceneEditor::Select(std::vector<EntityPath> paths) {
  std::erase_if(paths, [&](const EntityPath& p) { return !document_->Entity(p); });
  selection_ = std::move(paths);
}

template <class Edit>
void SceneEditor::Change(Edit&& edit) {
  Refresh();
  const std::string before = document_->Text();
  const std::vector<EntityPath> selectionBefore = selection_;
  changing_ = true;
  try {
    edit();
  } catch (...) {
    changing_ = false;
    document_->SetText(before);
    selection_ = selectionBefore;
    throw;
  }
  changing_ = false;
  const std::string after = document_->Text();
  if (after == before) return;
  if (std::string error = Build(); !error.empty()) {
    document_->SetText(before);
    selection_ = selectionBefore;
    Build();
    throw Fault(error);
  }
  // Kept as the one stretch of text that changed.
  size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  undo_.push_back({head, before.substr(head, before.size() - head - tail),
                   after.substr(head, after.size() - head - tail), selectionBefore, selection_});
  if (undo_.size() > kHistorySteps) undo_.erase(undo_.begin());
  redo_.clear();
}

void SceneEditor::ApplyStep(const Step& step, bool forward) {
  std::string text = document_->Text();
  const std::string& out = forward ? step.removed : step.inserted;
  const std::string& in = forward ? step.inserted : step.removed;
  text.replace(step.at, out.size(), in);
  document_->SetText(std::move(text));
  selection_ = forward ? step.selectionAfter : step.selectionBefore;
}

bool SceneEditor::Undo() {
  if (undo_.empty()) return false;
  ApplyStep(undo_.back(), false);
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return true;
}

bool SceneEditor::Redo() {
  if (redo_.empty()) return false;
  ApplyStep(redo_.back(), true);
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return true;
}

// ---- Entity keys and placement

void SceneEditor::SetEntityValue(const EntityPath& path, const std::string& key,
                                 const std::string& json) {
  static const char* const kKeys[] = {"name",     "tag",      "layer", "active",
                                      "position", "rotation", "scale"};
  if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
    throw Fault("\"" + key + "\": not an entity value (name, tag, layer, active, position, " +
                "rotation, scale)");
  }
  Change([&] {
    document_->SetEntityKey(path, key, OneLineJson(json));
    selection_ = {path};
  });
}

std::vector<EntityPath> SceneEditor::Outermost(const std::vector<EntityPath>& paths) const {
  std::vector<EntityPath> out;
  for (const EntityPath& path : paths) {
    const bool under = std::any_of(paths.begin(), paths.end(),
                                   [&](const EntityPath& other) { return IsUnder(path, other); });
    if (!under && std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
  }
  return out;
}

void SceneEditor::SetPlacement(const EntityPath& path, const Entity& entity, Vector3 position,
                               Quaternion rotation, Vector3 scale) {
  const Transform& t = entity.GetTransform();
  const JsonNode* node = document_->Entity(path);
  if (!Near(position, t.LocalPosition())) {
    document_->SetEntityKey(path, "position",
                            Vector3Json(position, node->Member("position"), 1e-4));
  }
  node = document_->Entity(path);
  const Quaternion old = t.LocalRotation();
  if (std::abs(glm::dot(old, rotation)) < 1 - 1e-7f) {
    const JsonNode* written = node->Member("rotation");
    std::string json;
    if (IsQuaternionForm(written)) {
      const float parts[4] = {rotation.x, rotation.y, rotation.z, rotation.w};
      json = VectorJson(parts, 4, "xyzw", written);
    } else {
      const Vector3 near = EulerOfNode(document_->File(), written);
      Vector3 euler = Math::EulerAngles(rotation);
      for (int i = 0; i < 3; ++i) euler[i] = NearAngle(euler[i], near[i]);
      json = Vector3Json(euler, written, 1e-3);
    }
    document_->SetEntityKey(path, "rotation", json);
  }
  node = document_->Entity(path);
  if (!Near(scale, t.LocalScale())) {
    document_->SetEntityKey(path, "scale", Vector3Json(scale, node->Member("scale"), 1e-4));
  }
}

void SceneEditor::Move(const std::vector<EntityPath>& paths, Vector3 offset) {
  Change([&] {
    for (const EntityPath& path : Outermost(paths)) {
      Entity* e = LiveEntity(path);
      if (!e) throw Fault("no entity " + EntityPathText(path));
      const Transform& t = e->GetTransform();
      const Vector3 world = t.Position() + offset;
      const Vector3 local =
          e->Parent() ? e->Parent()->GetTransform().InverseTransformPoint(world) : world;
      SetPlacement(path, *e, local, t.LocalRotation(), t.LocalScale());
    }
    selection_ = paths;
  });
}

void SceneEditor::Turn(const std::vector<EntityPath>& paths, Vector3 degrees) {
  const Quaternion turn = Math::Euler(degrees);
  Change([&] {
    for (const EntityPath& path : Outermost(paths)) {
      Entity* e = LiveEntity(path);
      if (!e) throw Fault("no entity " + EntityPathText(path));
      const Transform& t = e->GetTransform();
      Quaternion world = turn * t.Rotation();
      if (e->Parent()) world = glm::inverse(e->Parent()->GetTransform().Rotation()) * world;
      SetPlacement(path, *e, t.LocalPosition(), glm::normalize(world), t.LocalScale());
    }
    selection_ = paths;
  });
}

void SceneEditor::Scale(const std::vector<EntityPath>& paths, Vector3 factor) {
  Change([&] {
    for (const EntityPath& path : Outermost(paths)) {
      Entity* e = LiveEntity(path);
      if (!e) throw Fault("no entity " + EntityPathText(path));
      const Transform& t = e->GetTransform();
      SetPlacement(path, *e, t.LocalPosition(), t.LocalRotation(), t.LocalScale() * factor);
    }
    selection_ = paths;
  });
}

void SceneEditor::Place(const std::vector<Placement>& placements) {
  Change([&] {
    std::vector<EntityPath> moved;
    for (const Placement& p : placements) {
      Entity* e = LiveEntity(p.path);
      if (!e) throw Fault("no entity " + EntityPathText(p.path));
      SetPlacement(p.path, *e, p.position, p.rotation, p.scale);
      moved.push_back(p.path);
    }
    selection_ = moved;
  });
}

// ---- Fields

std::string SceneEditor::ReferenceTo(const Entity& entity, bool giveId) {
  if (entity.IsTemplate()) return files_->TemplatePathOf(entity);
  if (auto path = PathOf(entity)) {
    std::string id = document_->IdOf(*path);
    if (id.empty() && !giveId) return entity.Path();
    if (id.empty()) {
      id = document_->FreeId(entity.Name());
      document_->SetEntityKey(*path, "id", JsonQuote(id));
    }
    return "#" + id;
  }
  // A part of a template copy: by its names from the copy, when they find it.
  const Entity* root = &entity;
  while (root->Parent()) root = root->Parent();
  const std::optional<EntityPath> rootPath = PathOf(*root);
  if (!rootPath || rootPath->size() != 1 || root == &entity) return "";
  const std::string path = entity.Path();
  const size_t slash = path.find('/');
  if (slash == std::string::npos || root->FindChild(path.substr(slash + 1)) != &entity) return "";
  return path;
}

std::string SceneEditor::ValueJson(const Component& component, const std::string& field,
                                   bool giveIds) {
  void* where = nullptr;
  const ValueType* type = FindFieldValue(const_cast<Component&>(component), field, where);
  if (!type) throw Fault("\"" + field + "\": no such value on " + component.Type().name);
  rapidjson::StringBuffer buffer;
  JsonWriter writer(buffer);
  EditorReferences references(*this, giveIds);
  WriteJsonValue(writer, *type, where, &references);
  return OneLineJson(std::string_view(buffer.GetString(), buffer.GetSize()));
}

void SceneEditor::WriteField(const EntityPath& path, size_t componentIndex,
                             const std::string& field, const std::string& json,
                             const std::optional<size_t>& listIndex, bool insert) {
  Entity* entity = LiveEntity(path);
  if (!entity) throw Fault("no entity " + EntityPathText(path));
  if (componentIndex >= entity->ComponentCount()) {
    throw Fault(EntityPathText(path) + " has no component " + std::to_string(componentIndex));
  }
  const Component& component = entity->ComponentAt(componentIndex);
  const std::vector<FieldPathStep> steps = ParseFieldPath(field);
  const std::vector<const ValueType*> types = TypesAlong(component.Type(), steps, field);
  const std::string value = json.empty() ? "" : OneLineJson(json);
  const size_t entry = EntryFor(path, component);
  const JsonPointer fields = SceneDocument::FieldPointer(path, entry, {});
  const JsonText& file = document_->File();
  const auto nodeAt = [&](size_t count) {
    return FindNode(file.Root(), Joined(fields, PointerOf(steps, count)));
  };

  for (size_t i = 0; i < steps.size(); ++i) {
    const JsonNode* node = nodeAt(i + 1);
    const ValueType& type = *types[i];
    if (!node) {
      // A list the file does not give is the component's own: it is written whole, with the
      // change, as a present list replaces it.
      size_t list = steps.size();
      for (size_t k = i; k < steps.size(); ++k) {
        const bool itemBelow = k + 1 < steps.size();
        if (types[k]->kind == ValueKind::List && (itemBelow || listIndex)) {
          list = k;
          break;
        }
      }
      if (list == steps.size()) {
        document_->SetAt(Joined(fields, PointerOf(steps, steps.size())), value);
        return;
      }
      const std::vector<FieldPathStep> head(steps.begin(),
                                            steps.begin() + static_cast<long>(list) + 1);
      JsonText whole(ValueJson(component, FieldPathText(head), true), "value");
      JsonPointer inner;
      for (size_t k = list + 1; k < steps.size(); ++k) {
        inner.push_back(steps[k].IsIndex() ? JsonStep::Index(steps[k].index)
                                           : JsonStep::Key(steps[k].name));
      }
      const JsonNode* target = FindNode(whole.Root(), inner);
      if (!target) throw Fault("\"" + field + "\": no such item");
      if (!listIndex) {
        whole.Apply(ReplaceValue(*target, value));
      } else if (insert) {
        whole.Apply(InsertItem(whole, *target, std::min(*listIndex, target->items.size()), value));
      } else {
        if (!target->IsArray() || *listIndex >= target->items.size())
          throw Fault("\"" + field + "\": no such item");
        whole.Apply(RemoveItem(whole, *target, *listIndex));
      }
      document_->SetAt(Joined(fields, PointerOf(steps, list + 1)), whole.Text());
      return;
    }
    // A value reference in its short form, with a part of it to set.
    const bool shortForm =
        type.kind == ValueKind::Record && type.record && type.record().shortForm &&
        (!node->IsObject() || (node->items.size() == 1 && node->items[0].key == "asset"));
    if (shortForm && i + 1 < steps.size()) {
      const ShortForm& form = *type.record().shortForm;
      const bool last = i + 2 == steps.size() && !listIndex;
      if (last && !node->IsObject() && steps[i + 1].name == form.constant) {
        document_->SetAt(Joined(fields, PointerOf(steps, i + 1)), value);
        return;
      }
      if (last && node->IsObject() && steps[i + 1].name == form.asset) {
        document_->SetAt(Joined(fields, Joined(PointerOf(steps, i + 1), {JsonStep::Key("asset")})),
                         value);
        return;
      }
      // Anything else: the full form, then the part in it.
      const FieldInfo* mode = type.record().FindField(form.mode);
      const bool modeIsFlag = mode && mode->type->kind == ValueKind::Bool;
      const auto modeText = [&](int64_t m) {
        return modeIsFlag ? std::string(m ? "true" : "false") : std::to_string(m);
      };
      std::string full;
      if (node->IsObject()) {
        full = "{" + MemberText(form.mode, modeText(form.assetMode)) + ", " +
               MemberText(form.asset, std::string(file.Of(node->items[0]))) + "}";
      } else {
        full = "{" + MemberText(form.mode, modeText(form.constantMode)) + ", " +
               MemberText(form.constant, std::string(file.Of(*node))) + "}";
      }
      document_->SetAt(Joined(fields, PointerOf(steps, i + 1)), full);
    }
  }
  const JsonPointer at = Joined(fields, PointerOf(steps, steps.size()));
  if (!listIndex) {
    document_->SetAt(at, value);
  } else if (insert) {
    document_->InsertItemAt(at, *listIndex, value);
  } else {
    document_->RemoveItemAt(at, *listIndex);
  }
}

void SceneEditor::SetField(const EntityPath& path, size_t component, const std::string& field,
                           const std::string& json) {
  Change([&] {
    WriteField(path, component, field, json, std::nullopt, false);
    selection_ = {path};
  });
}

void SceneEditor::InsertListItem(const EntityPath& path, size_t component, const std::string& field,
                                 size_t index, const std::string& json) {
  Change([&] {
    WriteField(path, component, field, json, index, true);
    selection_ = {path};
  });
}

void SceneEditor::RemoveListItem(const EntityPath& path, size_t component, const std::string& field,
                                 size_t index) {
  Change([&] {
    WriteField(path, component, field, "", index, false);
    selection_ = {path};
  });
}

void SceneEditor::SetReference(const EntityPath& path, size_t component, const std::string& field,
                               const EntityPath& target) {
  Change([&] {
    Entity* entity = LiveEntity(target);
    if (!entity) throw Fault("no entity " + EntityPathText(target));
    WriteField(path, component, field, JsonQuote(ReferenceTo(*entity, true)), std::nullopt, false);
    selection_ = {path};
  });
}

// ---- Entities and components

EntityPath SceneEditor::AddEntity(const EntityPath& parent, const std::string& name,
                                  Vector3 position) {
  return AddChild(parent, MemberText("name", JsonQuote(name)), position);
}

EntityPath SceneEditor::AddTemplate(const EntityPath& parent, const std::string& templatePath,
                                    Vector3 position) {
  return AddChild(parent, MemberText("template", JsonQuote(templatePath)), position);
}

EntityPath SceneEditor::AddChild(const EntityPath& parent, const std::string& first,
                                 Vector3 position) {
  EntityPath made;
  Change([&] {
    std::string entity = "{" + first;
    if (position != Vector3(0)) {
      entity += ", " + MemberText("position", Vector3Json(position, nullptr, 1e-4));
    }
    made = document_->InsertEntity(parent, document_->ChildCount(parent), entity + "}");
    selection_ = {made};
  });
  return made;
}

void SceneEditor::AddComponent(const EntityPath& path, const std::string& type) {
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info || info->category != TypeCategory::Component || !info->createObject) {
    throw Fault("\"" + type + "\": not a component type a file can name");
  }
  Change([&] {
    Entity* entity = LiveEntity(path);
    if (!entity) throw Fault("no entity " + EntityPathText(path));
    if (document_->IsTemplateCopy(path)) {
      // Entries of a type first set the copy's own components of it; one more adds one.
      size_t own = 0, entries = 0;
      for (size_t i = 0; i < entity->ComponentCount(); ++i)
        own += &entity->ComponentAt(i).Type() == info;
      for (size_t e = 0; e < document_->ComponentCount(path); ++e)
        entries += document_->ComponentType(path, e) == type;
      do {
        document_->AddComponent(path, type);
      } while (++entries <= own);
    } else {
      document_->AddComponent(path, type);
    }
    selection_ = {path};
  });
}

void SceneEditor::RemoveComponent(const EntityPath& path, size_t component) {
  Change([&] {
    Entity* entity = LiveEntity(path);
    if (!entity || component >= entity->ComponentCount()) {
      throw Fault(EntityPathText(path) + " has no component " + std::to_string(component));
    }
    const Component& c = entity->ComponentAt(component);
    if (document_->IsTemplateCopy(path)) {
      // Only one the file added: the copy's own come back whatever its entries say.
      const std::string templatePath = document_->Entity(path)->Member("template")->text;
      const Entity& original = files_->Template(templatePath);
      size_t own = 0, nth = 0;
      for (size_t i = 0; i < original.ComponentCount(); ++i) {
        own += &original.ComponentAt(i).Type() == &c.Type();
      }
      for (size_t i = 0; i < component; ++i) nth += &entity->ComponentAt(i).Type() == &c.Type();
      if (nth < own) {
        throw Fault("the " + c.Type().name + " of " + EntityPathText(path) + " comes from " +
                    templatePath + ": take it out there");
      }
    }
    const std::optional<size_t> entry = EntryOf(c);
    if (!entry) {
      throw Fault("the " + c.Type().name + " of " + EntityPathText(path) +
                  " is not in the file (a hook made it)");
    }
    document_->RemoveComponent(path, *entry);
    selection_ = {path};
  });
}

std::vector<EntityPath> SceneEditor::Duplicate(const std::vector<EntityPath>& paths) {
  std::vector<EntityPath> copies;
  Change([&] {
    std::vector<EntityPath> originals = Outermost(paths);
    copies.clear();
    for (size_t i = 0; i < originals.size(); ++i) {
      const EntityPath& path = originals[i];
      if (!document_->Entity(path)) throw Fault("no entity " + EntityPathText(path));
      std::vector<std::string> taken = document_->Ids();
      const std::string text = CopyWithFreshIds(document_->EntityText(path), taken);
      const EntityPath parent(path.begin(), path.end() - 1);
      const EntityPath copy = document_->InsertEntity(parent, path.back() + 1, text);
      for (size_t j = i + 1; j < originals.size(); ++j)
        originals[j] = AfterInsertion(originals[j], copy);
      for (EntityPath& earlier : copies) earlier = AfterInsertion(earlier, copy);
      copies.push_back(copy);
    }
    selection_ = copies;
  });
  return copies;
}

void SceneEditor::Delete(const std::vector<EntityPath>& paths) {
  Change([&] {
    std::vector<EntityPath> doomed = Outermost(paths);
    std::sort(doomed.begin(), doomed.end());
    for (size_t n = doomed.size(); n-- > 0;) document_->RemoveEntity(doomed[n]);
    selection_.clear();
  });
}

EntityPath SceneEditor::Reparent(const EntityPath& path, const EntityPath& parent) {
  if (parent == path || IsUnder(parent, path)) {
    throw Fault(EntityPathText(path) + " cannot go under itself");
  }
  EntityPath moved;
  Change([&] {
    Entity* entity = LiveEntity(path);
    if (!entity) throw Fault("no entity " + EntityPathText(path));
    Entity* newParent = parent.empty() ? nullptr : LiveEntity(parent);
    if (!parent.empty() && !newParent) throw Fault("no entity " + EntityPathText(parent));
    // Its place in the world stays: the local values under the new parent.
    const Transform& t = entity->GetTransform();
    Vector3 position = t.Position(), scale = t.LossyScale();
    Quaternion rotation = t.Rotation();
    if (newParent) {
      const Transform& p = newParent->GetTransform();
      position = p.InverseTransformPoint(position);
      rotation = glm::normalize(glm::inverse(p.Rotation()) * rotation);
      scale = scale / p.LossyScale();
    }
    std::string text = document_->EntityText(path, document_->ChildIndent(parent));
    // Into a list written on one line, on one line too, unless that would lose a comment.
    if (document_->ChildrenOnOneLine(parent) && text.find("//") == std::string::npos &&
        text.find("/*") == std::string::npos) {
      text = OneLineJson(text);
    }
    document_->RemoveEntity(path);
    const EntityPath to = AfterRemoval(parent, path);
    moved = document_->InsertEntity(to, document_->ChildCount(to), text);
    SetPlacement(moved, *entity, position, rotation, scale);
    selection_ = {moved};
  });
  return moved;
}

// ---- Palettes

std::vector<std::string> SceneEditor::ComponentTypes() {
  std::vector<std::string> names;
  for (const TypeInfo* type : FileComponentTypes()) names.push_back(type->name);
  return names;
}

std::vector<std::string> SceneEditor::TemplateFiles() const {
  std::vector<std::string> out;
  for (const DesignerFile& file : DesignerFilesOf(files_->Folder())) {
    if (file.kind == DesignerFileKind::Template) out.push_back(file.path);
  }
  return out;
}

std::vector<std::string> SceneEditor::AssetFiles(const std::string& type) const {
  const TypeInfo* wanted = TypeRegistry::Find(type);
  std::vector<std::string> out;
  for (const DesignerFile& file : DesignerFilesOf(files_->Folder())) {
    if (file.kind != DesignerFileKind::Asset) continue;
    const TypeInfo* is = TypeRegistry::Find(file.assetType);
    if (is && (!wanted || is->IsA(*wanted))) out.push_back(file.path);
  }
  return out;
}

}  // namespace Velmora

#include "velmora/host/files/scene_files.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/design_rules.h"
#include "velmora/host/files/folder_path.h"
#include "velmora/host/files/json_document.h"
#include "velmora/host/format/printable_text.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {

using JsonValue = rapidjson::Value;

namespace {

std::string StringOf(const JsonValue& v) { return std::string(v.GetString(), v.GetStringLength()); }

// Builds places for error messages: ("", "entities", 2) gives "entities[2]", and ("entities[2]",
// "children", 0) gives "entities[2].children[0]".
std::string Indexed(const std::string& place, const char* list, size_t index) {
  return (place.empty() ? std::string(list) : place + "." + list) + "[" + std::to_string(index) +
         "]";
}

uint64_t PlaceKey(ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }

// Checking a game reads each template file on its own, so a template's mistakes count there: a
// scene's copy of a broken template adds no error of its own (it only cannot be built).
class ReportedWithItsTemplate : public Fault {
 public:
  explicit ReportedWithItsTemplate(const std::string& file)
      : Fault(file + ": the template has errors") {}
};

// Whether `file` is a template file of the folder that a check reads as one ("entity" at the top).
bool CheckedAsTemplate(const std::string& folder, const std::string& file) {
  try {
    const std::string full = PathInFolder(folder, file);
    RequireGameFile(full, file);
    rapidjson::Document document;
    ParseDesignerJson(document, Storage::ReadText(full), file);
    return document.IsObject() && document.HasMember("entity");
  } catch (const Fault&) {
    return false;
  }
}

// Null both for an unknown name and for a registered type that is not a component; callers report
// the two alike.
const TypeInfo* ComponentTypeNamed(const std::string& name) {
  const TypeInfo* type = TypeRegistry::Find(name);
  return type && type->category == TypeCategory::Component ? type : nullptr;
}

}  // namespace

// One file being built: its entities, its local ids, and the field values read in a second pass,
// once every entity of the file exists (so references may point forwards).
class FileBuild : public ReferenceResolver {
 public:
  FileBuild(SceneFiles& files, std::string source)
      : files_(files), world_(files.world_), source_(std::move(source)) {}

  // Checking: an error in one entity, component, key or field is noted here and the build goes on
  // with the next, so one pass finds every mistake of a file. Loading stops at the first.
  void CollectErrorsIn(std::vector<std::string>& errors) { collected_ = &errors; }
  // Checking left out a copy of a broken template: the file is not all there.
  bool Incomplete() const { return incomplete_; }

  void BuildScene(const JsonValue& document, Scene& scene) {
    if (!document.IsObject())
      Bad("", std::string("expected an object, found ") + JsonKindName(document));
    for (auto& member : document.GetObject()) {
      const std::string key = StringOf(member.name);
      if (key != "entities")
        Bad("", "\"" + key + "\": unknown key (a scene file holds \"entities\")");
      if (!member.value.IsArray()) {
        Bad("entities", std::string("expected an array, found ") + JsonKindName(member.value));
      }
      notes_ = files_.built_;
      size_t index = 0;
      for (const JsonValue& entity : member.value.GetArray()) {
        const std::string place = Indexed("", "entities", index++);
        Attempt([&] { BuildEntity(entity, nullptr, scene, place, 0); });
      }
    }
  }

  // The entity is built with no parent, so it lands in roots_ like a scene's roots: DestroyAll can
  // remove it, and references inside the template can start from its name.
  Entity& BuildTemplate(const JsonValue& document) {
    if (!document.IsObject())
      Bad("", std::string("expected an object, found ") + JsonKindName(document));
    const JsonValue* entity = nullptr;
    for (auto& member : document.GetObject()) {
      const std::string key = StringOf(member.name);
      if (key != "entity")
        Bad("", "\"" + key + "\": unknown key (a template file holds \"entity\")");
      entity = &member.value;
    }
    if (!entity) Bad("", "no \"entity\"");
    return BuildEntity(*entity, nullptr, world_.TemplateStore(), "entity", 0);
  }

  // The second pass: designer fields, references and listeners.
  void ReadFields() {
    // Work is in the order the first pass met the components, an entity's own before those of its
    // children. A component destroyed since then is passed over.
    for (const FieldWork& work : work_) {
      Component* component = work.component.TryGet();
      if (!component) continue;
      if (!work.fields->IsObject()) {
        Bad(work.place + ".fields",
            std::string("expected an object, found ") + JsonKindName(*work.fields));
      }
      for (auto& member : work.fields->GetObject()) {
        Attempt([&] { ReadField(*component, member, work.place); });
      }
    }
  }

  // After a failure: nothing this file made stays. Deferred, not immediate: the world's open
  // creation batch still lists the new components by address until the load ends.
  void DestroyAll() {
    for (auto& root : roots_) {
      if (Entity* e = root.TryGet()) world_.Destroy(*e);
    }
    roots_.clear();
  }

  // The design rules over what this file made; call it once the fields are read.
  std::vector<DesignFinding> RunDesignRules(bool isScene) {
    std::vector<Entity*> roots;
    for (auto& root : roots_) {
      if (Entity* e = root.TryGet()) roots.push_back(e);
    }
    std::vector<const Component*> written;
    for (auto& handle : written_) {
      if (const Component* c = handle.TryGet()) written.push_back(c);
    }
    DesignReport report(
        source_, [this](const Component& c) { return PlaceOf(c); }, std::move(roots), isScene);
    if (isScene && source_ != files_.firstScene_) {
      report.SetFirstScene([this](const TypeInfo& type) { return files_.FirstSceneHolds(type); });
    }
    DesignRules::Run(report, written);
    return report.Findings();
  }

  // Called back by the JsonValueReader for asset fields. A Fault is turned into `false` with
  // `error` set, as the resolver's contract asks. "data/sword.json" goes to the asset library,
  // "sounds/hit.wav" to the resources.
  bool Asset(std::string_view path, const ValueType& type, void* field,
             std::string& error) override {
    std::shared_ptr<DataAsset> asset;
    try {
      asset = IsAssetFile(path) ? AssetLibrary::Load(files_.Folder(), std::string(path))
                                : LoadResource(path, type);
    } catch (const Fault& fault) {
      error = fault.what();
      return false;
    }
    // The field decides whether the asset's type suits it; loading alone does not prove that.
    if (!type.setAsset(field, asset)) {
      error = "\"" + std::string(path) + "\" is a " + asset->Type().name + ", not a " +
              ShortTypeName(type.refTargetName);
      return false;
    }
    return true;
  }

  static bool IsAssetFile(std::string_view path) {
    // The length test means a bare ".json" does not count as an asset file.
    return path.size() > 5 && path.substr(path.size() - 5) == ".json";
  }

  // Pictures, sounds and fonts: a resource of the field's type, looked for in the game folder
  // first. "sounds/hit.wav" and "sounds/hit" name the same resource.
  std::shared_ptr<DataAsset> LoadResource(std::string_view path, const ValueType& type) {
    // An asset registered under this exact path wins, before the resource folders are looked at.
    if (auto registered = AssetLibrary::Find(std::string(path))) return registered;
    const auto& folders = Resources::Folders();
    if (std::find(folders.begin(), folders.end(), files_.Folder()) == folders.end()) {
      Resources::AddFolder(files_.Folder());
    }
    std::string name(path);
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    // The extension is dropped only when the full name is not found and the last dot lies in the
    // file name: "sounds/hit.wav" has its dot at 10, after the slash at 6, and becomes
    // "sounds/hit", while "v1.2/hit" is left whole.
    if (!Resources::Exists(name) && dot != std::string::npos &&
        (slash == std::string::npos || dot > slash)) {
      name.erase(dot);
    }
    // A target type that is not registered is loaded as a plain DataAsset, leaving setAsset to
    // accept or refuse the result.
    const TypeInfo* target = TypeRegistry::Find(ShortTypeName(type.refTargetName));
    return Resources::Load(target ? *target : TypeOf<DataAsset>(), name);
  }

  // An entity reference takes the entity itself. A component reference names only the entity, so
  // its components are offered to the field in order and the first one it accepts is kept.
  bool Object(std::string_view reference, const ValueType& type, void* field,
              std::string& error) override {
    Entity* entity = ResolveEntity(reference, error);
    if (!entity) return false;
    if (type.kind == ValueKind::EntityRef) return type.setRef(field, entity->Id());
    for (size_t i = 0; i < entity->ComponentCount(); ++i) {
      if (type.setRef(field, entity->ComponentAt(i).Id())) return true;
    }
    error = "\"" + std::string(reference) + "\" has no " + ShortTypeName(type.refTargetName);
    return false;
  }

 private:
  // A component's place in the file: its own entry, or (for a template's copy with no entry) the
  // nearest entity the file names, the path below it and the type.
  std::string PlaceOf(const Component& component) const {
    if (auto it = componentPlaces_.find(PlaceKey(component.Id())); it != componentPlaces_.end())
      return it->second;
    std::string below;
    for (const Entity* e = &component.GetEntity(); e; e = e->Parent()) {
      if (auto it = entityPlaces_.find(PlaceKey(e->Id())); it != entityPlaces_.end()) {
        return it->second + (below.empty() ? "" : " " + below) + " \"" + component.Type().name +
               "\"";
      }
      below = below.empty() ? e->Name() : e->Name() + "/" + below;
    }
    return "\"" + component.Type().name + "\"";
  }

  // One component's field block, waiting for the second pass. The component is held by handle
  // because it may be destroyed in between; `fields` points into the parsed document and does not
  // own it.
  struct FieldWork {
    Handle<Component> component;
    const JsonValue* fields;
    std::string place;
  };

  template <class F>
  void Attempt(F&& build) {
    if (!collected_) {
      build();
      return;
    }
    try {
      build();
    } catch (const ReportedWithItsTemplate&) {
      incomplete_ = true;
    } catch (const Fault& fault) {
      collected_->push_back(fault.what());
    }
  }

  // Messages read "source: place: message", for example "a.json: entities[0].id: an id cannot be
  // empty"; an empty place is left out with its colon.
  [[noreturn]] void Bad(const std::string& place, const std::string& message) const {
    throw Fault(source_ + ": " + (place.empty() ? "" : place + ": ") + message);
  }

  std::string RequireString(const JsonValue& v, const std::string& place) const {
    if (!v.IsString()) Bad(place, std::string("expected a string, found ") + JsonKindName(v));
    return StringOf(v);
  }
  bool RequireBool(const JsonValue& v, const std::string& place) const {
    if (!v.IsBool()) Bad(place, std::string("expected true or false, found ") + JsonKindName(v));
    return v.GetBool();
  }

  // `value` is both the starting point and the result: whatever the reader does not write keeps
  // what the caller passed in.
  Vector3 ReadVector3(const JsonValue& v, Vector3 value, const std::string& place) {
    JsonValueReader reader(*ValueTypeOf<Vector3>(), &value, *this);
    reader.RefuseUnknownKeys();
    ReadDocumentValue(v, reader, source_, place);
    return value;
  }

  // A copy of a template file's entity, placed as a root of `scene` or under `parent`.
  Entity& CopyTemplate(const JsonValue& path, Entity* parent, Scene& scene,
                       const std::string& place) {
    const std::string file = RequireString(path, place + ".template");
    Entity* original = nullptr;
    try {
      original = &files_.TemplateFor(file, true);
    } catch (const ReportedWithItsTemplate&) {
      throw;
    } catch (const Fault& fault) {
      if (collected_ && CheckedAsTemplate(files_.Folder(), file))
        throw ReportedWithItsTemplate(file);
      Bad(place + ".template", fault.what());
    }
    if (parent) return world_.Instantiate(*original, parent);
    // Copied under a holder of the right scene, then made a root of it, in file order.
    Entity& holder = world_.CreateEntityIn(scene, "holder");
    Entity& copy = world_.Instantiate(*original, &holder);
    copy.SetParent(nullptr, false);
    world_.DestroyImmediate(holder);
    return copy;
  }

  Entity& BuildEntity(const JsonValue& json, Entity* parent, Scene& scene, const std::string& place,
                      int depth) {
    if (!json.IsObject())
      Bad(place, std::string("expected an object, found ") + JsonKindName(json));
    if (depth > SceneFiles::kMaxDepth) {
      Bad(place,
          "children nested deeper than " + std::to_string(SceneFiles::kMaxDepth) + " levels");
    }
    const JsonValue* templatePath = json.HasMember("template") ? &json["template"] : nullptr;
    Entity* made = nullptr;
    if (templatePath) {
      made = &CopyTemplate(*templatePath, parent, scene, place);
    } else if (parent) {
      made = &world_.CreateEntity("Entity", parent);
    } else {
      made = &world_.CreateEntityIn(scene, "Entity");
    }
    Entity& entity = *made;
    if (!parent) roots_.emplace_back(entity);
    if (notes_) notes_->push_back({Handle<Entity>(entity), place});
    entityPlaces_.emplace(PlaceKey(entity.Id()), place);

    const JsonValue* components = nullptr;
    const JsonValue* children = nullptr;
    for (auto& member : json.GetObject()) {
      Attempt([&] { ReadEntityKey(member, entity, place, components, children); });
    }
    if (components) BuildComponents(*components, entity, templatePath != nullptr, place);
    if (children) {
      if (!children->IsArray()) {
        Bad(place + ".children",
            std::string("expected an array, found ") + JsonKindName(*children));
      }
      size_t index = 0;
      for (const JsonValue& child : children->GetArray()) {
        const std::string at = Indexed(place, "children", index++);
        Attempt([&] { BuildEntity(child, &entity, scene, at, depth + 1); });
      }
    }
    return entity;
  }

  // Applies one key of an entity. `components` and `children` are outputs, set when their keys are
  // met and otherwise left alone.
  void ReadEntityKey(const JsonValue::Member& member, Entity& entity, const std::string& place,
                     const JsonValue*& components, const JsonValue*& children) {
    {
      const std::string key = StringOf(member.name);
      const JsonValue& value = member.value;
      const std::string at = place + "." + key;
      // Already used by BuildEntity to make the entity; accepted here so that it is not reported
      // as unknown.
      if (key == "template") {
        return;
      } else if (key == "id") {
        const std::string id = RequireString(value, at);
        if (id.empty()) Bad(at, "an id cannot be empty");
        // Ids belong to one build. Those written inside a template file are not added here, so two
        // copies of a template do not clash, and "#id" cannot reach into a copy.
        if (!ids_.emplace(id, Handle<Entity>(entity)).second) {
          Bad(at, "\"" + id + "\" is the id of another entity in this file");
        }
      } else if (key == "name") {
        std::string name = RequireString(value, at);
        if (!IsValidUtf8(name)) {
          Bad(at, "\"" + PrintableText(name) + "\" is not valid UTF-8 text");
        }
        entity.SetName(std::move(name));
      } else if (key == "tag") {
        entity.SetTag(RequireString(value, at));
      } else if (key == "layer") {
        // IsInt is tested first because GetInt may only be called on an int. Both ends are
        // accepted; -1 and 32 are refused.
        if (!value.IsInt() || value.GetInt() < 0 || value.GetInt() > 31) {
          Bad(at, "expected a layer number from 0 to 31");
        }
        entity.SetLayer(value.GetInt());
      } else if (key == "active") {
        entity.SetActive(RequireBool(value, at));
      } else if (key == "position") {
        Transform& t = entity.GetTransform();
        // Starts from the current position, which for a template copy is the one the template gave
        // it.
        t.SetLocalPosition(ReadVector3(value, t.LocalPosition(), at));
      } else if (key == "rotation") {
        // Euler degrees as designers write them, or the exact quaternion ({"x","y","z","w"}).
        Transform& t = entity.GetTransform();
        // The shape of the value tells the two forms apart: {"x":0,"y":90,"z":0} is read as Euler
        // degrees, while an object with a "w" or an array of four is a quaternion.
        const bool quaternion =
            (value.IsObject() && value.HasMember("w")) || (value.IsArray() && value.Size() == 4);
        if (quaternion) {
          Quaternion q(1, 0, 0, 0);
          JsonValueReader reader(*ValueTypeOf<Quaternion>(), &q, *this);
          reader.RefuseUnknownKeys();
          ReadDocumentValue(value, reader, source_, at);
          t.SetLocalRotation(q);
        } else {
          // Starts from zero and not from the current rotation, so an axis that is left out does
          // not keep the template's angle.
          t.SetLocalEulerAngles(ReadVector3(value, Vector3(0), at));
        }
      } else if (key == "scale") {
        Transform& t = entity.GetTransform();
        t.SetLocalScale(ReadVector3(value, t.LocalScale(), at));
      } else if (key == "components") {
        components = &value;
      } else if (key == "children") {
        children = &value;
      } else {
        Bad(place, "\"" + key + "\": unknown key of an entity");
      }
    }
  }

  // `isCopy` tells that the entity came from a template and may already have the listed
  // components. The counts in `seen` last for this one list, so each entity starts afresh.
  void BuildComponents(const JsonValue& list, Entity& entity, bool isCopy,
                       const std::string& place) {
    if (!list.IsArray()) {
      Bad(place + ".components", std::string("expected an array, found ") + JsonKindName(list));
    }
    std::map<const TypeInfo*, size_t> seen;  // a copy's n-th entry of a type overrides its n-th
    size_t index = 0;
    for (const JsonValue& json : list.GetArray()) {
      const std::string at = Indexed(place, "components", index++);
      Attempt([&] { BuildComponent(json, entity, isCopy, at, seen); });
    }
  }

  void BuildComponent(const JsonValue& json, Entity& entity, bool isCopy, const std::string& at,
                      std::map<const TypeInfo*, size_t>& seen) {
    {
      if (!json.IsObject()) Bad(at, std::string("expected an object, found ") + JsonKindName(json));
      if (!json.HasMember("type")) Bad(at, "no \"type\"");
      const std::string typeName = RequireString(json["type"], at + ".type");
      const std::string named = at + " \"" + typeName + "\"";
      const TypeInfo* type = ComponentTypeNamed(typeName);
      if (!type) Bad(named, "unknown component type");
      if (!type->createObject) Bad(named, "a component type files cannot make");
      Component* component = nullptr;
      if (isCopy) {
        size_t wanted = seen[type]++;
        for (size_t i = 0; i < entity.ComponentCount() && !component; ++i) {
          Component& c = entity.ComponentAt(i);
          if (&c.Type() == type && wanted-- == 0) component = &c;
        }
      }
      if (!component) component = &entity.AddComponent(*type);
      componentPlaces_.emplace(PlaceKey(component->Id()), named);
      written_.emplace_back(component);
      for (auto& member : json.GetObject()) {
        const std::string key = StringOf(member.name);
        if (key == "type") continue;
        if (key == "enabled") {
          component->SetEnabled(RequireBool(member.value, named + ".enabled"));
        } else if (key == "fields") {
          work_.push_back({Handle<Component>(component), &member.value, named});
        } else {
          Bad(named,
              "\"" + key + "\": unknown key of a component (\"type\", \"enabled\", \"fields\")");
        }
      }
    }
  }

  // Finds the field anywhere in the component's base chain and reads the value straight into it;
  // `where` receives the field's address.
  void ReadField(Component& component, const JsonValue::Member& member, const std::string& place) {
    const std::string key = StringOf(member.name);
    const TypeInfo& type = component.Type();
    void* where = nullptr;
    // FindFieldOf takes the object as void* and treats it as an Object*, so the cast to Object*
    // has to happen here, while the compiler still knows the real type.
    const FieldInfo* field =
        FindFieldOf(type, static_cast<Velmora::Object*>(&component), key, where);
    if (!field) Bad(place, "\"" + key + "\": unknown field of " + type.name);
    const std::string at = place + "." + key;
    if (!field->designer) Bad(at, "a run-time field, not set in files");
    // Listeners name targets and operations, which need checks of their own, so events do not go
    // through the value reader.
    if (field->type->kind == ValueKind::Event) {
      ReadListeners(member.value, *field->type->event(where), at);
      return;
    }
    // This build is the resolver, so references inside the value come back to Asset and Object
    // above.
    JsonValueReader reader(*field->type, where, *this);
    reader.RefuseUnknownKeys();
    ReadDocumentValue(member.value, reader, source_, at);
  }

  // "#id", a template file ("templates/bullet.json"), or a path of names from a root of this file.
  Entity* ResolveEntity(std::string_view reference, std::string& error) {
    // The forms are tried in a fixed order: a leading '#', then a ".json" ending, then a path of
    // names. An entity whose name starts with '#' or ends in ".json" is thus reached only by its
    // id. On failure the result is null and `error` is set.
    const std::string text(reference);
    if (text.empty()) {
      error = "an empty reference (use null for none)";
      return nullptr;
    }
    if (text[0] == '#') {
      // "#door" looks up "door". An id whose entity has since been destroyed counts as not found.
      auto it = ids_.find(text.substr(1));
      Entity* found = it == ids_.end() ? nullptr : it->second.TryGet();
      if (!found) error = "no entity has the id \"" + text.substr(1) + "\" in this file";
      return found;
    }
    if (text.size() > 5 && text.compare(text.size() - 5, 5, ".json") == 0) {
      try {
        // An incomplete template will do here, because a reference needs only the root entity.
        // Templates whose fields refer to themselves or to each other can load this way.
        return &files_.TemplateFor(text, false);
      } catch (const Fault& fault) {
        error = fault.what();
        return nullptr;
      }
    }
    const size_t slash = text.find('/');
    // For "Ship/Gun/Barrel" the root must be named "Ship" and FindChild gets "Gun/Barrel". Without
    // a slash, substr to npos keeps the whole text.
    const std::string first = text.substr(0, slash);
    for (auto& root : roots_) {
      Entity* e = root.TryGet();
      // Roots may share a name. A single name takes the first match; a longer path goes on to the
      // next such root when the child is not found under this one.
      if (!e || e->Name() != first) continue;
      if (slash == std::string::npos) return e;
      if (Entity* child = e->FindChild(text.substr(slash + 1))) return child;
    }
    error = "no entity \"" + text + "\" in this file";
    return nullptr;
  }

  // The same lookup as for reference fields, but failure throws with the place, for callers that
  // do not go through a reader.
  Entity& RequireEntity(const JsonValue& v, const std::string& place) {
    const std::string reference = RequireString(v, place);
    std::string error;
    Entity* entity = ResolveEntity(reference, error);
    if (!entity) Bad(place, error);
    return *entity;
  }

  Velmora::Object& PickComponent(Entity& entity, const JsonValue& v, const std::string& place) {
    const std::string name = RequireString(v, place);
    const TypeInfo* type = ComponentTypeNamed(name);
    if (!type) Bad(place, "\"" + name + "\": unknown component type");
    for (size_t i = 0; i < entity.ComponentCount(); ++i) {
      // IsA lets a base type's name find a derived component, unlike the exact match used for
      // overrides. The first in component order is taken.
      if (entity.ComponentAt(i).Type().IsA(*type)) return entity.ComponentAt(i);
    }
    Bad(place, "\"" + entity.Name() + "\" has no " + name);
  }

  // Replaces the event's listeners with those of the array. They are gathered aside first, so a
  // bad entry leaves the event as it was; an empty array clears it, including listeners a template
  // copy brought along.
  void ReadListeners(const JsonValue& list, BoundEventBase& event, const std::string& place) {
    if (!list.IsArray())
      Bad(place, std::string("expected an array of listeners, found ") + JsonKindName(list));
    std::vector<BoundListener> listeners;
    size_t index = 0;
    for (const JsonValue& json : list.GetArray()) {
      const std::string at = place + "[" + std::to_string(index++) + "]";
      if (!json.IsObject()) Bad(at, std::string("expected an object, found ") + JsonKindName(json));
      // Required keys are tested before they are read, because RapidJSON's operator[] must not be
      // used for a missing member.
      if (!json.HasMember("target")) Bad(at, "no \"target\"");
      if (!json.HasMember("operation")) Bad(at, "no \"operation\"");
      for (auto& member : json.GetObject()) {
        const std::string key = StringOf(member.name);
        if (key != "target" && key != "component" && key != "operation" && key != "argument" &&
            key != "dynamic") {
          Bad(at, "\"" + key + "\": unknown key of a listener");
        }
      }
      Entity& entity = RequireEntity(json["target"], at + ".target");
      // Without "component" the entity itself is the target, and the operation is looked up on its
      // type; with it, on the component's type.
      Velmora::Object* target = &entity;
      if (json.HasMember("component"))
        target = &PickComponent(entity, json["component"], at + ".component");
      BoundListener listener;
      listener.target = target->Id();
      listener.operation = RequireString(json["operation"], at + ".operation");
      const OperationInfo* operation = target->Type().FindOperation(listener.operation);
      if (!operation) {
        Bad(at + ".operation",
            target->Type().name + " has no operation \"" + listener.operation + "\"");
      }
      if (json.HasMember("dynamic"))
        listener.dynamic = RequireBool(json["dynamic"], at + ".dynamic");
      if (json.HasMember("argument"))
        listener.argument = ReadArgument(json["argument"], at + ".argument");
      // A fixed argument must be of exactly the kind the operation takes, so a float for an int
      // operation is refused. For a dynamic listener the written argument is not compared.
      if (!listener.dynamic && listener.argument.kind != operation->argument) {
        Bad(at + ".argument", listener.operation + " takes " + ArgumentName(operation->argument) +
                                  ", the listener gives " + ArgumentName(listener.argument.kind));
      }
      listeners.push_back(std::move(listener));
    }
    event.Listeners() = std::move(listeners);
  }

  static std::string ArgumentName(ArgumentKind kind) {
    return kind == ArgumentKind::None ? "no argument" : std::string("a ") + ArgumentKindName(kind);
  }

  // Reads {"kind", "value", "component"}. "none" returns before "value" is asked for; the other
  // kinds need one. "component" has an effect only for "object", where it picks a component of the
  // entity in place of the entity.
  Argument ReadArgument(const JsonValue& json, const std::string& place) {
    if (!json.IsObject())
      Bad(place, std::string("expected an object, found ") + JsonKindName(json));
    if (!json.HasMember("kind")) Bad(place, "no \"kind\"");
    for (auto& member : json.GetObject()) {
      const std::string key = StringOf(member.name);
      if (key != "kind" && key != "value" && key != "component") {
        Bad(place,
            "\"" + key + "\": unknown key of an argument (\"kind\", \"value\", \"component\")");
      }
    }
    const std::string kind = RequireString(json["kind"], place + ".kind");
    if (kind == "none") return Argument::None();
    if (!json.HasMember("value")) Bad(place, "no \"value\"");
    const JsonValue& value = json["value"];
    const std::string at = place + ".value";
    if (kind == "bool") return Argument::Bool(RequireBool(value, at));
    if (kind == "int") {
      if (!value.IsInt()) Bad(at, std::string("expected an int, found ") + JsonKindName(value));
      return Argument::Int(value.GetInt());
    }
    if (kind == "float") {
      float f = 0;
      // Read through the value reader, so the number follows the same rules as a float field.
      JsonValueReader reader(*ValueTypeOf<float>(), &f, *this);
      ReadDocumentValue(value, reader, source_, at);
      return Argument::Float(f);
    }
    if (kind == "string") return Argument::String(RequireString(value, at));
    if (kind == "object") {
      Entity& entity = RequireEntity(value, at);
      if (json.HasMember("component")) {
        return Argument::ObjectRef(
            PickComponent(entity, json["component"], place + ".component").Id());
      }
      return Argument::ObjectRef(entity.Id());
    }
    if (kind == "asset") {
      const std::string path = RequireString(value, at);
      try {
        return Argument::AssetRef(AssetLibrary::Load(files_.Folder(), path));
      } catch (const Fault& fault) {
        Bad(at, fault.what());
      }
    }
    Bad(place + ".kind",
        "\"" + kind + "\": expected none, bool, int, float, string, object or asset");
  }

  SceneFiles& files_;
  World& world_;
  std::string source_;
  std::map<std::string, Handle<Entity>> ids_;
  std::vector<Handle<Entity>> roots_;
  std::vector<FieldWork> work_;
  std::vector<std::string>* collected_ = nullptr;
  bool incomplete_ = false;
  // For the design rules: where each entity and component entry stands in the file.
  std::unordered_map<uint64_t, std::string> entityPlaces_, componentPlaces_;
  std::vector<Handle<Component>> written_;
  std::vector<SceneFiles::BuiltEntity>* notes_ = nullptr;  // a scene's entities only
};

SceneFiles::SceneFiles(World& world, std::string folder)
    : world_(world), folder_(std::move(folder)) {}

namespace {

// The full path opens the file; errors name the path relative to the folder, as designers wrote
// it.
void ReadDocument(rapidjson::Document& document, const std::string& folder,
                  const std::string& path) {
  const std::string full = PathInFolder(folder, path);
  RequireGameFile(full, path);
  ParseDesignerJson(document, Storage::ReadText(full), path);
}

}  // namespace

void SceneFiles::LoadScene(Scene& scene, const std::string& path) {
  const std::string full = PathInFolder(folder_, path);
  RequireGameFile(full, path);
  LoadSceneText(scene, path, Storage::ReadText(full));
}

void SceneFiles::LoadSceneText(Scene& scene, const std::string& source, std::string_view text,
                               std::vector<DesignFinding>* findings) {
  rapidjson::Document document;
  ParseDesignerJson(document, text, source);
  FileBuild build(*this, source);
  try {
    build.BuildScene(document, scene);
    build.ReadFields();
  } catch (...) {
    build.DestroyAll();
    throw;
  }
  if (findings) {
    *findings = build.RunDesignRules(true);
  } else {
    LogDesignFindings(build.RunDesignRules(true));
  }
}

void SceneFiles::LogDesignFindings(const std::vector<DesignFinding>& findings) {
  for (const DesignFinding& finding : findings) {
    if (finding.severity == DesignSeverity::Error) {
      world_.GetLog().Error(finding.text);
    } else {
      world_.GetLog().Warning(finding.text);
    }
  }
}

void SceneFiles::SortFindings(const std::vector<DesignFinding>& findings,
                              std::vector<std::string>& errors,
                              std::vector<std::string>* warnings) {
  for (const DesignFinding& finding : findings) {
    if (finding.severity == DesignSeverity::Error) {
      errors.push_back(finding.text);
    } else if (warnings) {
      warnings->push_back(finding.text);
    }
  }
}

std::vector<std::string> SceneFiles::CheckScene(Scene& scene, const std::string& path,
                                                std::vector<std::string>* warnings) {
  std::vector<std::string> errors;
  try {
    const std::string full = PathInFolder(folder_, path);
    RequireGameFile(full, path);
    rapidjson::Document document;
    ParseDesignerJson(document, Storage::ReadText(full), path);
    FileBuild build(*this, path);
    build.CollectErrorsIn(errors);
    try {
      build.BuildScene(document, scene);
      build.ReadFields();
    } catch (const Fault& fault) {
      errors.push_back(fault.what());  // the file's shape is wrong: nothing after it can be read
    }
    // The rules look at values that read well, so only a file without errors has them run.
    if (errors.empty() && !build.Incomplete()) {
      SortFindings(build.RunDesignRules(true), errors, warnings);
    }
    if (!errors.empty() || build.Incomplete()) build.DestroyAll();
  } catch (const Fault& fault) {
    errors.push_back(fault.what());
  }
  return errors;
}

std::vector<std::string> SceneFiles::CheckTemplate(const std::string& path,
                                                   std::vector<std::string>* warnings) {
  std::vector<std::string> errors;
  if (auto it = templates_.find(path); it != templates_.end() && it->second.root.TryGet()) {
    // Already loaded by a scene, so already good; what its rules found was kept then.
    SortFindings(it->second.findings, errors, warnings);
    return errors;
  }
  try {
    TemplateFor(path, true, &errors);
    SortFindings(templates_[path].findings, errors, warnings);
  } catch (const ReportedWithItsTemplate&) {
    // Its root is a copy of a broken template, whose own check lists the mistakes.
  } catch (const Fault& fault) {
    if (errors.empty() || errors.back() != fault.what()) errors.push_back(fault.what());
  }
  return errors;
}

// The returned function keeps `this`, so it must not be called after this SceneFiles is gone.
// lastError_ describes the latest load: emptied on success, set on failure.
SceneSource SceneFiles::SourceFor(const std::string& path) {
  return [this, path](World&, Scene& scene) {
    try {
      LoadScene(scene, path);
      lastError_.clear();
    } catch (const std::exception& e) {
      lastError_ = e.what();
      throw;  // the world logs it as the scene's one error
    }
  };
}

Entity& SceneFiles::Template(const std::string& path) { return TemplateFor(path, true); }

void SceneFiles::SetFirstScene(std::string path) {
  firstScene_ = std::move(path);
  firstSceneTypes_.reset();
}

namespace {

// The component types an entity of a designer file names, its children's and its templates' too.
// A file that cannot be read adds nothing (its own errors are reported where it is loaded).
void CollectComponentTypes(const std::string& folder, const JsonValue& entity, int depth,
                           std::vector<const TypeInfo*>& types) {
  if (!entity.IsObject() || depth > SceneFiles::kMaxDepth) return;
  if (auto it = entity.FindMember("template"); it != entity.MemberEnd() && it->value.IsString()) {
    try {
      rapidjson::Document document;
      ReadDocument(document, folder, StringOf(it->value));
      if (document.IsObject() && document.HasMember("entity"))
        CollectComponentTypes(folder, document["entity"], depth + 1, types);
    } catch (const Fault&) {
    }
  }
  if (auto it = entity.FindMember("components"); it != entity.MemberEnd() && it->value.IsArray()) {
    for (const JsonValue& component : it->value.GetArray()) {
      if (!component.IsObject() || !component.HasMember("type") || !component["type"].IsString())
        continue;
      if (const TypeInfo* type = ComponentTypeNamed(StringOf(component["type"])))
        types.push_back(type);
    }
  }
  if (auto it = entity.FindMember("children"); it != entity.MemberEnd() && it->value.IsArray()) {
    for (const JsonValue& child : it->value.GetArray())
      CollectComponentTypes(folder, child, depth + 1, types);
  }
}

}  // namespace

bool SceneFiles::FirstSceneHolds(const TypeInfo& type) {
  if (!firstSceneTypes_) {
    firstSceneTypes_.emplace();
    try {
      rapidjson::Document document;
      if (!firstScene_.empty()) ReadDocument(document, folder_, firstScene_);
      if (document.IsObject() && document.HasMember("entities") && document["entities"].IsArray()) {
        for (const JsonValue& entity : document["entities"].GetArray())
          CollectComponentTypes(folder_, entity, 0, *firstSceneTypes_);
      }
    } catch (const Fault&) {
    }
  }
  return std::any_of(firstSceneTypes_->begin(), firstSceneTypes_->end(),
                     [&](const TypeInfo* held) { return held->IsA(type); });
}

// Destroys the originals and forgets their paths, so the next use reads the file again. Copies
// already made are not listed here and stay.
void SceneFiles::ForgetTemplates() {
  for (auto& [path, entry] : templates_) {
    if (Entity* root = entry.root.TryGet()) world_.Destroy(*root);
  }
  templates_.clear();
}

// Matches by identity, so only a template's own root gives a path; its children and its copies
// give "".
std::string SceneFiles::TemplatePathOf(const Entity& entity) const {
  for (const auto& [path, entry] : templates_) {
    if (entry.root.TryGet() == &entity) return path;
  }
  return "";
}

Entity& SceneFiles::TemplateFor(const std::string& path, bool needComplete,
                                std::vector<std::string>* collect) {
  if (auto it = templates_.find(path); it != templates_.end()) {
    if (!it->second.root.IsSet() || (needComplete && !it->second.complete)) {
      throw Fault(path + ": the template holds a copy of itself");
    }
    if (Entity* root = it->second.root.TryGet()) return *root;
    templates_.erase(it);  // destroyed since: load it again
  }
  rapidjson::Document document;
  ReadDocument(document, folder_, path);
  templates_[path] = {};  // loading: a copy of itself inside it is refused
  FileBuild build(*this, path);
  if (collect) build.CollectErrorsIn(*collect);
  try {
    Entity& root = build.BuildTemplate(document);
    templates_[path].root = root;  // fields may refer to it (or to templates that refer back)
    build.ReadFields();
    if (collect && !collect->empty()) throw Fault(collect->back());
    TemplateEntry& entry = templates_[path];
    entry.complete = true;
    entry.findings = build.RunDesignRules(false);
    if (!collect) LogDesignFindings(entry.findings);  // checking lists them instead
    return root;
  } catch (...) {
    templates_.erase(path);
    build.DestroyAll();
    throw;
  }
}

}  // namespace Velmora

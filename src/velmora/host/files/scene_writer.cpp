#include "velmora/host/files/scene_writer.h"

#include <set>
#include <unordered_map>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/events/bound_event_base.h"
#include "velmora/host/files/json_value_writer.h"

namespace Velmora {
namespace {

// The index fills the upper 32 bits and the generation the lower: index 3, generation 2 gives
// 0x0000000300000002. The cast comes before the shift so the index is not shifted out of a
// narrower type.
uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

void Text(JsonWriter& w, const std::string& s) {
  w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
}

class TreeWriter : public SceneReferenceWriter {
 public:
  TreeWriter(std::vector<const Entity*> roots, const SceneFiles* files)
      : roots_(std::move(roots)), files_(files) {
    for (const Entity* root : roots_) Collect(*root);
  }

  // Written twice: the first pass only learns which entities are referred to and need an id.
  template <class Body>
  std::string Write(Body&& body) {
    // One pass is not enough, because an entity's "id" is written before later entities are
    // visited, and one of those may be the first to refer to it. The body must therefore write the
    // same thing each time it runs.
    for (int pass = 0; pass < 2; ++pass) {
      rapidjson::StringBuffer buffer;
      JsonWriter w(buffer);
      body(w);
      if (pass == 1) return std::string(buffer.GetString(), buffer.GetSize());
      collecting_ = false;
    }
    return "";
  }

  void Entities(JsonWriter& w) const {
    w.StartArray();
    for (const Entity* root : roots_) WriteEntity(w, *root);
    w.EndArray();
  }
  void WriteEntity(JsonWriter& w, const Entity& e) const {
    w.StartObject();
    // Ids come from the position in the walk: with root A, its child B and then root C, C is
    // number 2, so a reference to it is "#e2" and it gets "id": "e2". Reordering entities changes
    // them. at() throws for an entity that was not collected.
    const size_t index = index_.at(Key(e.Id()));
    if (referenced_.count(index)) {
      w.Key("id");
      Text(w, "e" + std::to_string(index));
    }
    w.Key("name");
    Text(w, e.Name());
    // Values equal to the ones tested here are left out, so a reader has to start from the same
    // defaults. The comma keeps key and value under one condition; splitting them without braces
    // would write a value with no key.
    if (e.Tag() != "Untagged") w.Key("tag"), Text(w, e.Tag());
    if (e.Layer() != 0) w.Key("layer"), w.Int(e.Layer());
    if (!e.ActiveSelf()) w.Key("active"), w.Bool(false);
    const Transform& t = e.GetTransform();
    const Vector3 position = t.LocalPosition(), scale = t.LocalScale();
    const Quaternion rotation = t.LocalRotation();
    if (position != Vector3(0)) {
      w.Key("position"), WriteJsonValue(w, *ValueTypeOf<Vector3>(), &position);
    }
    // As a quaternion: Euler angles would not read back to the very same rotation.
    if (rotation != Quaternion(1, 0, 0, 0)) {
      w.Key("rotation"), WriteJsonValue(w, *ValueTypeOf<Quaternion>(), &rotation);
    }
    if (scale != Vector3(1)) w.Key("scale"), WriteJsonValue(w, *ValueTypeOf<Vector3>(), &scale);
    if (e.ComponentCount() > 0) {
      w.Key("components");
      w.StartArray();
      for (size_t i = 0; i < e.ComponentCount(); ++i) {
        const Component& c = e.ComponentAt(i);
        w.StartObject();
        w.Key("type");
        Text(w, c.Type().name);
        if (!c.Enabled()) w.Key("enabled"), w.Bool(false);
        w.Key("fields");
        w.StartObject();
        // Passing this lets the field writer hand references and events back to Reference and
        // Listeners.
        WriteJsonFields(w, c.Type(), static_cast<const Object*>(&c), this);
        w.EndObject();
        w.EndObject();
      }
      w.EndArray();
    }
    if (e.ChildCount() > 0) {
      w.Key("children");
      w.StartArray();
      for (size_t i = 0; i < e.ChildCount(); ++i) WriteEntity(w, e.Child(i));
      w.EndArray();
    }
    w.EndObject();
  }

 private:
  void Collect(const Entity& e) {
    const size_t index = entities_.size();
    entities_.push_back(&e);
    index_[Key(e.Id())] = index;
    // Components share their entity's number, so a reference to either gives the same "#e" text
    // and marks the same entity as needing an id.
    for (size_t i = 0; i < e.ComponentCount(); ++i) index_[Key(e.ComponentAt(i).Id())] = index;
    for (size_t i = 0; i < e.ChildCount(); ++i) Collect(e.Child(i));
  }

  std::string ReferenceText(ObjectId id) const override {
    if (id.IsNone()) return "";
    if (auto it = index_.find(Key(id)); it != index_.end()) {
      if (collecting_) referenced_.insert(it->second);
      return "#e" + std::to_string(it->second);
    }
    Object* object = ObjectRegistry::Find(id);
    const Entity* entity = dynamic_cast<Entity*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) entity = &component->GetEntity();
    if (entity && files_) return files_->TemplatePathOf(*entity);
    return "";
  }

  std::vector<const Entity*> roots_;
  const SceneFiles* files_;
  std::vector<const Entity*> entities_;
  std::unordered_map<uint64_t, size_t> index_;  // entity and component ids -> entity index
  // Mutable because the const writing methods fill it during the first pass.
  mutable std::set<size_t> referenced_;
  bool collecting_ = true;
};

}  // namespace

void SceneReferenceWriter::Reference(JsonWriter& w, ObjectId id) const {
  const std::string text = ReferenceText(id);
  if (text.empty()) {
    w.Null();
  } else {
    Text(w, text);
  }
}

void SceneReferenceWriter::Listeners(JsonWriter& w, const BoundEventBase& event) const {
  w.StartArray();
  for (const BoundListener& l : event.Listeners()) {
    Object* target = ObjectRegistry::Find(l.target);
    const std::string reference = ReferenceText(l.target);
    if (!target || reference.empty()) continue;  // nothing a file could name
    w.StartObject();
    w.Key("target");
    Text(w, reference);
    if (dynamic_cast<Component*>(target)) w.Key("component"), Text(w, target->Type().name);
    w.Key("operation");
    Text(w, l.operation);
    WriteArgument(w, l.argument);
    if (l.dynamic) w.Key("dynamic"), w.Bool(true);
    w.EndObject();
  }
  w.EndArray();
}

void SceneReferenceWriter::WriteArgument(JsonWriter& w, const Argument& a) const {
  if (a.kind == ArgumentKind::None) return;
  w.Key("argument");
  w.StartObject();
  w.Key("kind");
  w.String(ArgumentKindName(a.kind));
  w.Key("value");
  switch (a.kind) {
    case ArgumentKind::Bool:
      w.Bool(a.boolValue);
      break;
    case ArgumentKind::Int:
      w.Int(a.intValue);
      break;
    case ArgumentKind::Float:
      WriteJsonFloat(w, a.floatValue);
      break;
    case ArgumentKind::String:
      Text(w, a.stringValue);
      break;
    case ArgumentKind::Object: {
      Reference(w, a.object);
      Object* object = ObjectRegistry::Find(a.object);
      if (dynamic_cast<Component*>(object)) w.Key("component"), Text(w, object->Type().name);
      break;
    }
    case ArgumentKind::Asset:
      if (a.asset && !a.asset->AssetPath().empty()) {
        Text(w, a.asset->AssetPath());
      } else {
        w.Null();
      }
      break;
    case ArgumentKind::None:
      break;
  }
  w.EndObject();
}

// Without `files`, references to template entities outside the scene are written as null.
std::string SceneToJson(const Scene& scene, const SceneFiles* files) {
  std::vector<const Entity*> roots;
  for (size_t i = 0; i < scene.RootCount(); ++i) roots.push_back(&scene.RootAt(i));
  TreeWriter tree(std::move(roots), files);
  return tree.Write([&](JsonWriter& w) {
    w.StartObject();
    w.Key("entities");
    tree.Entities(w);
    w.EndObject();
  });
}

std::string TemplateToJson(const Entity& entity, const SceneFiles* files) {
  // The entity is the sole root, so references to its parent or siblings do not become ids; they
  // turn into a template path or null.
  TreeWriter tree({&entity}, files);
  return tree.Write([&](JsonWriter& w) {
    w.StartObject();
    w.Key("entity");
    tree.WriteEntity(w, entity);
    w.EndObject();
  });
}

}  // namespace Velmora

#include "velmora/host/files/scene_schema.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "velmora/host/files/designer_files.h"
#include "velmora/host/files/json_value_writer.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

// Builds the schema as text through the SAX writer, so names are escaped as JSON wants them.
class SchemaWriter {
 public:
  SchemaWriter() : w_(buffer_) {}

  std::string Write() {
    // A second spelling of a component validates as its base's, and editors are not offered it
    // beside the base.
    const std::vector<const TypeInfo*> components = FileComponentTypes();
    std::vector<const TypeInfo*> assets;
    for (const TypeInfo* type : TypeRegistry::All()) {
      if (!type->createObject) continue;
      if (type->category == TypeCategory::Asset) assets.push_back(type);
      if (type->category == TypeCategory::Component && SameComponentAs(*type))
        spellings_.push_back(type);
    }
    std::sort(assets.begin(), assets.end(),
              [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });

    w_.StartObject();
    Key("$schema", "https://json-schema.org/draft/2020-12/schema");
    Key("title", "Velmora designer files");
    Key("description",
        "game.json, scene, template and data-asset files of a Velmora game folder (without the "
        "comments designer files may hold)");
    w_.Key("anyOf");
    w_.StartArray();
    for (const char* def : {"game", "scene", "template", "asset"}) Ref(def);
    w_.EndArray();

    w_.Key("$defs");
    w_.StartObject();
    Game();
    Scene();
    Template();
    Entity();
    Vector();
    Reference();
    Listener();
    Dispatch("component", components);
    Dispatch("asset", assets);
    for (const TypeInfo* type : components) Typed("component:", *type, true);
    for (const TypeInfo* type : assets) Typed("asset:", *type, false);
    while (!pendingRecords_.empty()) {
      const TypeInfo* record = *pendingRecords_.begin();
      pendingRecords_.erase(pendingRecords_.begin());
      writtenRecords_.insert(record);
      Record(*record);
    }
    w_.EndObject();
    w_.EndObject();
    return std::string(buffer_.GetString(), buffer_.GetSize());
  }

 private:
  void Key(const char* key, const std::string& value) {
    w_.Key(key);
    w_.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
  }
  // Where an object expects a name, the string written here becomes the key. Fields, Typed and
  // Record rely on that and must follow it with exactly one value.
  void Str(const std::string& s) {
    w_.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
  }
  void Ref(const std::string& def) {
    w_.StartObject();
    Key("$ref", "#/$defs/" + def);
    w_.EndObject();
  }
  void TypeIs(const char* type) { Key("type", type); }
  void Types(std::initializer_list<const char*> types) {
    w_.Key("type");
    w_.StartArray();
    for (const char* t : types) w_.String(t);
    w_.EndArray();
  }

  // An object with these properties and no others.
  template <class Body>
  void Closed(Body&& properties) {
    // The callback writes key and schema pairs; the braces around them are written here. No
    // "required" list is produced, so an empty object passes, and shapes with mandatory keys, such
    // as Game and Listener, are written out by hand instead.
    w_.StartObject();
    TypeIs("object");
    w_.Key("properties");
    w_.StartObject();
    properties();
    w_.EndObject();
    w_.Key("additionalProperties");
    w_.Bool(false);
    w_.EndObject();
  }

  // A "type" that names one of `types`, then that type's own schema: an editor lists the names,
  // and a validator's errors name the field that is wrong rather than every type it is not.
  void Dispatch(const char* def, const std::vector<const TypeInfo*>& types) {
    w_.Key(def);
    w_.StartObject();
    TypeIs("object");
    w_.Key("required");
    w_.StartArray();
    w_.String("type");
    w_.EndArray();
    w_.Key("properties");
    w_.StartObject();
    const bool components = std::string_view(def) == "component";
    w_.Key("type");
    w_.StartObject();
    if (components && !spellings_.empty()) {
      w_.Key("anyOf");
      w_.StartArray();
      w_.StartObject();
    }
    w_.Key("enum");
    w_.StartArray();
    for (const TypeInfo* type : types) Str(type->name);
    w_.EndArray();
    if (components && !spellings_.empty()) {
      w_.EndObject();
      for (const TypeInfo* type : spellings_) {
        w_.StartObject();
        Key("const", type->name);
        Key("description", "the same component as " + type->base->name);
        w_.Key("doNotSuggest");  // VS Code's word: not offered while typing
        w_.Bool(true);
        w_.EndObject();
      }
      w_.EndArray();
    }
    w_.EndObject();
    w_.EndObject();
    w_.Key("allOf");
    w_.StartArray();
    std::vector<std::pair<std::string, std::string>> branches;
    for (const TypeInfo* type : types) branches.emplace_back(type->name, type->name);
    if (components) {
      for (const TypeInfo* type : spellings_) branches.emplace_back(type->name, type->base->name);
    }
    for (const auto& [name, schema] : branches) {
      w_.StartObject();
      w_.Key("if");
      w_.StartObject();
      w_.Key("properties");
      w_.StartObject();
      w_.Key("type");
      w_.StartObject();
      w_.Key("const");
      Str(name);
      w_.EndObject();
      w_.EndObject();
      w_.EndObject();
      w_.Key("then");
      Ref(std::string(def) + ":" + schema);
      w_.EndObject();
    }
    w_.EndArray();
    w_.EndObject();
  }

  void Game() {
    w_.Key("game");
    w_.StartObject();
    TypeIs("object");
    w_.Key("required");
    w_.StartArray();
    w_.String("scenes");
    w_.EndArray();
    w_.Key("properties");
    w_.StartObject();
    w_.Key("name");
    w_.StartObject();
    TypeIs("string");
    w_.EndObject();
    w_.Key("firstScene");
    w_.StartObject();
    TypeIs("string");
    w_.EndObject();
    w_.Key("scenes");
    w_.StartObject();
    TypeIs("object");
    w_.Key("additionalProperties");
    w_.StartObject();
    TypeIs("string");
    w_.EndObject();
    w_.EndObject();
    w_.Key("orientations");
    OrientationList();
    w_.Key("sceneOrientations");
    w_.StartObject();
    TypeIs("object");
    w_.Key("additionalProperties");
    OrientationList();
    w_.EndObject();
    w_.EndObject();
    w_.Key("additionalProperties");
    w_.Bool(false);
    w_.EndObject();
  }

  // ["landscape"], ["portrait"] or both.
  void OrientationList() {
    w_.StartObject();
    TypeIs("array");
    w_.Key("minItems");
    w_.Int(1);
    w_.Key("items");
    w_.StartObject();
    w_.Key("enum");
    w_.StartArray();
    w_.String("landscape");
    w_.String("portrait");
    w_.EndArray();
    w_.EndObject();
    w_.EndObject();
  }

  void Scene() {
    w_.Key("scene");
    Closed([&] {
      w_.Key("entities");
      w_.StartObject();
      TypeIs("array");
      w_.Key("items");
      Ref("entity");
      w_.EndObject();
    });
  }

  void Template() {
    w_.Key("template");
    w_.StartObject();
    TypeIs("object");
    w_.Key("required");
    w_.StartArray();
    w_.String("entity");
    w_.EndArray();
    w_.Key("properties");
    w_.StartObject();
    w_.Key("entity");
    Ref("entity");
    w_.EndObject();
    w_.Key("additionalProperties");
    w_.Bool(false);
    w_.EndObject();
  }

  void Entity() {
    w_.Key("entity");
    // No key is required, so {} is a valid entity. "children" refers back to this same definition,
    // which allows nesting without a limit; the loader's kMaxDepth is not expressed in the schema.
    Closed([&] {
      for (const char* key : {"id", "name", "tag", "template"}) {
        w_.Key(key);
        w_.StartObject();
        TypeIs("string");
        w_.EndObject();
      }
      w_.Key("layer");
      w_.StartObject();
      TypeIs("integer");
      // Both bounds are inclusive: 31 passes and 32 does not.
      w_.Key("minimum");
      w_.Int(0);
      w_.Key("maximum");
      w_.Int(31);
      w_.EndObject();
      w_.Key("active");
      w_.StartObject();
      TypeIs("boolean");
      w_.EndObject();
      for (const char* key : {"position", "rotation", "scale"}) {
        w_.Key(key);
        Ref("vector");
      }
      w_.Key("components");
      w_.StartObject();
      TypeIs("array");
      w_.Key("items");
      Ref("component");
      w_.EndObject();
      w_.Key("children");
      w_.StartObject();
      TypeIs("array");
      w_.Key("items");
      Ref("entity");
      w_.EndObject();
    });
  }

  // [x, y(, z, w)] or {"x", "y"(, "z", "w")} (colours: "r", "g", "b", "a").
  void Vector() {
    w_.Key("vector");
    w_.StartObject();
    w_.Key("anyOf");
    w_.StartArray();
    w_.StartObject();
    TypeIs("array");
    w_.Key("items");
    w_.StartObject();
    TypeIs("number");
    w_.EndObject();
    w_.Key("minItems");
    w_.Int(2);
    w_.Key("maxItems");
    w_.Int(4);
    w_.EndObject();
    // Each letter is optional in the object form, so {"x": 1} passes, while the array form needs
    // at least two numbers.
    Closed([&] {
      for (const char* key : {"x", "y", "z", "w", "r", "g", "b", "a"}) {
        w_.Key(key);
        w_.StartObject();
        TypeIs("number");
        w_.EndObject();
      }
    });
    w_.EndArray();
    w_.EndObject();
  }

  // Entity and component references: "#id", "Parent/Child" or a template path; or null.
  void Reference() {
    w_.Key("reference");
    w_.StartObject();
    Types({"string", "null"});
    w_.EndObject();
  }

  void Listener() {
    w_.Key("listener");
    w_.StartObject();
    TypeIs("object");
    w_.Key("required");
    w_.StartArray();
    w_.String("target");
    w_.String("operation");
    w_.EndArray();
    w_.Key("properties");
    w_.StartObject();
    // "target" takes a string, unlike the shared reference definition, which also admits null: a
    // listener must name something.
    for (const char* key : {"target", "component", "operation"}) {
      w_.Key(key);
      w_.StartObject();
      TypeIs("string");
      w_.EndObject();
    }
    w_.Key("dynamic");
    w_.StartObject();
    TypeIs("boolean");
    w_.EndObject();
    w_.Key("argument");
    Closed([&] {
      w_.Key("kind");
      w_.StartObject();
      w_.Key("enum");
      w_.StartArray();
      for (const char* kind : {"none", "bool", "int", "float", "string", "object", "asset"})
        w_.String(kind);
      w_.EndArray();
      w_.EndObject();
      // An empty schema accepts any value. What fits depends on "kind", and that link is not
      // expressed here.
      w_.Key("value");
      w_.StartObject();
      w_.EndObject();
      w_.Key("component");
      w_.StartObject();
      TypeIs("string");
      w_.EndObject();
    });
    w_.EndObject();
    w_.Key("additionalProperties");
    w_.Bool(false);
    w_.EndObject();
  }

  // Every designer field of the type and its bases.
  void Fields(const TypeInfo& type) {
    for (const TypeInfo* t : type.Chain()) {
      for (const FieldInfo& f : t->fields) {
        // Fields not marked for designers are omitted. Callers wrap this in Closed, so naming such
        // a field in a file is an error rather than being ignored.
        if (!f.designer) continue;
        Str(f.name);
        Value(*f.type);
      }
    }
  }

  // {"type": "Name", "enabled", "fields"} for components; {"type", "fields"} for assets.
  void Typed(const char* prefix, const TypeInfo& type, bool component) {
    Str(prefix + type.name);
    w_.StartObject();
    TypeIs("object");
    w_.Key("required");
    w_.StartArray();
    w_.String("type");
    w_.EndArray();
    w_.Key("properties");
    w_.StartObject();
    w_.Key("type");
    w_.StartObject();
    w_.Key("enum");
    w_.StartArray();
    Str(type.name);
    for (const TypeInfo* spelling : spellings_) {
      if (spelling->base == &type) Str(spelling->name);
    }
    w_.EndArray();
    w_.EndObject();
    if (component) {
      w_.Key("enabled");
      w_.StartObject();
      TypeIs("boolean");
      w_.EndObject();
    }
    w_.Key("fields");
    Closed([&] { Fields(type); });
    w_.EndObject();
    w_.Key("additionalProperties");
    w_.Bool(false);
    w_.EndObject();
  }

  void Record(const TypeInfo& record) {
    Str("record:" + record.name);
    if (!record.shortForm) {
      Closed([&] { Fields(record); });
      return;
    }
    // A value reference: a plain constant, {"asset": path}, or the full record.
    const ShortForm& form = *record.shortForm;
    w_.StartObject();
    w_.Key("anyOf");
    w_.StartArray();
    // The constant is looked up by name among the record's own fields, not those of its bases. If
    // it is itself a record it adds no alternative. With a Float constant, 2.5, {"asset":
    // "data/speed.json"} and the full object all pass.
    for (const FieldInfo& f : record.fields) {
      if (f.name == form.constant && f.type->kind != ValueKind::Record) Value(*f.type);
    }
    Closed([&] {
      w_.Key("asset");
      w_.StartObject();
      Types({"string", "null"});
      w_.EndObject();
    });
    Closed([&] { Fields(record); });
    w_.EndArray();
    w_.EndObject();
  }

  void Value(const ValueType& type) {
    // Each case writes exactly one schema, which the caller needs after its key. There is no
    // default, so a new ValueKind needs a case here; without one the key would be left with no
    // value.
    switch (type.kind) {
      case ValueKind::Bool:
        w_.StartObject();
        TypeIs("boolean");
        w_.EndObject();
        return;
      case ValueKind::Int:
        w_.StartObject();
        TypeIs("integer");
        w_.EndObject();
        return;
      case ValueKind::Float:
      case ValueKind::Double:
        w_.StartObject();
        Types({"number", "null"});
        w_.EndObject();
        return;
      case ValueKind::String:
        w_.StartObject();
        TypeIs("string");
        w_.EndObject();
        return;
      case ValueKind::Enum: {
        w_.StartObject();
        // Both the function and the table it returns may be null, which leaves plain integers.
        // With names Low and High, "Low" passes, and so does any integer, listed or not.
        const EnumNames* names = type.enumNames ? type.enumNames() : nullptr;
        if (names) {
          w_.Key("anyOf");
          w_.StartArray();
          w_.StartObject();
          w_.Key("enum");
          w_.StartArray();
          for (const auto& [name, value] : names->entries) Str(name);
          w_.EndArray();
          w_.EndObject();
          w_.StartObject();
          TypeIs("integer");
          w_.EndObject();
          w_.EndArray();
        } else {
          TypeIs("integer");
        }
        w_.EndObject();
        return;
      }
      case ValueKind::Vector2:
      case ValueKind::Vector3:
      case ValueKind::Vector4:
      case ValueKind::Quaternion:
      case ValueKind::Color:
        // These kinds share one definition, so the number of elements is not tied to the kind of
        // the field.
        Ref("vector");
        return;
      case ValueKind::EntityRef:
      case ValueKind::ComponentRef:
      case ValueKind::AssetRef:
        Ref("reference");
        return;
      case ValueKind::Record: {
        const TypeInfo& record = type.record();
        // A record is referred to, not written in place, so one that contains itself does not
        // recurse here. Repeated uses collapse in the set.
        if (!writtenRecords_.count(&record)) pendingRecords_.insert(&record);
        Ref("record:" + record.name);
        return;
      }
      case ValueKind::List:
        w_.StartObject();
        TypeIs("array");
        w_.Key("items");
        // Recursion covers lists of lists and queues a record used as the element type.
        Value(*type.element());
        w_.EndObject();
        return;
      case ValueKind::Event:
        w_.StartObject();
        TypeIs("array");
        w_.Key("items");
        Ref("listener");
        w_.EndObject();
        return;
    }
  }

  rapidjson::StringBuffer buffer_;
  JsonWriter w_;
  struct ByName {
    bool operator()(const TypeInfo* a, const TypeInfo* b) const { return a->name < b->name; }
  };
  std::set<const TypeInfo*, ByName> pendingRecords_, writtenRecords_;
  std::vector<const TypeInfo*> spellings_;  // see SameComponentAs
};

}  // namespace

std::string SceneSchemaJson() { return SchemaWriter().Write(); }

}  // namespace Velmora

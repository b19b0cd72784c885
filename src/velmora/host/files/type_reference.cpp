#include "velmora/host/files/type_reference.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/files/json_value_writer.h"
#include "velmora/host/format/article.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/component.h"

namespace Velmora {
namespace {

std::string TypeText(const ValueType& type) {
  if (type.kind == ValueKind::Record) return type.record().name;
  return type.name;
}

// A value reference's field of that name inside `record`.
const void* FieldIn(const TypeInfo& record, const void* value, const std::string& name,
                    const ValueType*& type) {
  for (const FieldInfo& f : record.fields) {
    if (f.name == name) {
      type = f.type;
      return f.access(const_cast<void*>(value));
    }
  }
  return nullptr;
}

std::string DefaultText(const ValueType& type, const void* value);

// A value reference in its short form, when its default has one: the constant or the asset.
std::string ShortDefault(const TypeInfo& record, const void* value) {
  const ShortForm& form = *record.shortForm;
  const ValueType* modeType = nullptr;
  const void* mode = FieldIn(record, value, form.mode, modeType);
  if (!mode) return "";
  const int64_t current = modeType->kind == ValueKind::Bool  ? *static_cast<const bool*>(mode)
                          : modeType->kind == ValueKind::Int ? *static_cast<const int*>(mode)
                                                             : -1;
  const ValueType* fieldType = nullptr;
  if (current == form.constantMode) {
    if (const void* constant = FieldIn(record, value, form.constant, fieldType)) {
      return DefaultText(*fieldType, constant);
    }
  } else if (current == form.assetMode) {
    if (const void* asset = FieldIn(record, value, form.asset, fieldType)) {
      return "`{\"asset\": " + DefaultText(*fieldType, asset).substr(1) + "}`";
    }
  }
  return "";
}

std::string DefaultText(const ValueType& type, const void* value) {
  if (type.kind == ValueKind::Event) return "no listeners";
  if (type.kind == ValueKind::Record && type.record().shortForm) {
    const std::string shortForm = ShortDefault(type.record(), value);
    if (!shortForm.empty()) return shortForm;
  }
  rapidjson::StringBuffer buffer;
  JsonWriter writer(buffer);
  WriteJsonValue(writer, type, value);
  std::string text(buffer.GetString(), buffer.GetSize());
  if (type.kind == ValueKind::Enum && type.enumNames) {
    if (const EnumNames* names = type.enumNames()) {
      if (const std::string* name = names->NameOf(type.getEnum(value))) text = "`" + *name + "`";
    }
  }
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text.front() == '`' ? text : "`" + text + "`";
}

// Records and enums that the fields of `type` hold, looked through lists.
void CollectNested(const ValueType& type, std::set<const TypeInfo*>& records,
                   std::map<std::string, const EnumNames*>& enums) {
  if (type.kind == ValueKind::List) return CollectNested(*type.element(), records, enums);
  if (type.kind == ValueKind::Enum && type.enumNames && type.enumNames()) {
    enums[type.name] = type.enumNames();
  }
  if (type.kind != ValueKind::Record) return;
  const TypeInfo& record = type.record();
  if (!records.insert(&record).second) return;
  for (const FieldInfo& f : record.fields) CollectNested(*f.type, records, enums);
}

class Writer {
 public:
  explicit Writer(const TypeReferenceSources& sources) : sources_(sources) {}

  void Type(const TypeInfo& type, void* instance, bool isObject) {
    out_ += "### `" + type.name + "`\n\n";
    const std::string about = sources_.about ? sources_.about(type.name) : "";
    if (!about.empty()) out_ += about + "\n\n";
    std::string facts;
    const std::string folder = sources_.folder ? sources_.folder(type.name) : "";
    if (!folder.empty()) facts += "In `" + folder + "`. ";
    if (type.base && !type.base->name.empty()) facts += "Based on `" + type.base->name + "`. ";
    if (type.keptAcrossScenes) {
      facts +=
          "Kept across scene loads: the first one made survives them, and one that a later "
          "scene brings destroys its own entity. ";
    }
    if (!facts.empty()) out_ += facts.substr(0, facts.size() - 1) + "\n\n";
    Needs(type);

    bool any = false;
    auto row = [&](const FieldInfo& f, void* where) {
      if (!any) out_ += "| field | type | default | set in |\n|---|---|---|---|\n";
      any = true;
      out_ += "| `" + f.name + "` | " + TypeText(*f.type) + " | " + DefaultText(*f.type, where) +
              " | " + (f.designer ? "scene data" : "run time") + " |\n";
    };
    if (isObject) {
      type.ForEachField(*static_cast<Object*>(instance), row);
    } else {
      type.ForEachRecordField(instance, row);
    }
    if (!any) out_ += "No fields.\n";
    out_ += "\n";

    std::vector<std::string> operations;
    for (const TypeInfo* t : type.Chain()) {
      for (const OperationInfo& op : t->operations) {
        const std::string argument =
            op.argument == ArgumentKind::None ? "" : ArgumentKindName(op.argument);
        operations.push_back("`" + op.name + "(" + argument + ")`");
      }
    }
    if (!operations.empty()) {
      out_ += "Operations for bound events:";
      for (size_t i = 0; i < operations.size(); ++i) out_ += (i ? ", " : " ") + operations[i];
      out_ += ".\n\n";
    }
  }

  std::string& Text() { return out_; }

 private:
  // What the type (and its bases) call on in their scene, as the design warnings read it.
  void Needs(const TypeInfo& type) {
    std::vector<std::string> items;
    for (const TypeInfo* t : type.Chain()) {
      for (const SceneNeed& need : t->needs) {
        const TypeInfo* needed =
            need.kind == SceneNeed::Kind::Component ? TypeRegistry::Find(need.name) : nullptr;
        std::string item = need.kind == SceneNeed::Kind::Component
                               ? std::string(IndefiniteArticle(need.name)) + " [`" + need.name +
                                     "`](#" + Anchor(need.name) + ")"
                               : "an entity named `" + need.name + "`";
        item += " " + need.why;
        if (needed && needed->keptAcrossScenes)
          item += " (the game's first scene may hold it instead)";
        items.push_back(item);
      }
    }
    if (items.empty()) return;
    out_ += "Needs in its scene (`--check` warns when the scene lacks it):\n\n";
    for (const std::string& item : items) out_ += "- " + item + "\n";
    out_ += "\n";
  }
  // The heading's anchor as Markdown renderers make it: lower case, no backticks.
  static std::string Anchor(const std::string& name) {
    std::string anchor;
    for (char c : name) {
      if (c >= 'A' && c <= 'Z')
        anchor += static_cast<char>(c - 'A' + 'a');
      else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
        anchor += c;
    }
    return anchor;
  }

  const TypeReferenceSources& sources_;
  std::string out_;
};

bool Named(const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; }

}  // namespace

std::string TypeReferenceMarkdown(const TypeReferenceSources& sources) {
  std::vector<const TypeInfo*> components, assets;
  for (const TypeInfo* type : TypeRegistry::All()) {
    // With a folder source, only the types of the sources it reads (not a test's own).
    if (sources.folder && sources.folder(type->name).empty()) continue;
    if (type->category == TypeCategory::Component) components.push_back(type);
    if (type->category == TypeCategory::Asset) assets.push_back(type);
  }
  std::sort(components.begin(), components.end(), Named);
  std::sort(assets.begin(), assets.end(), Named);

  std::set<const TypeInfo*> records;
  std::map<std::string, const EnumNames*> enums;
  for (const auto* list : {&components, &assets}) {
    for (const TypeInfo* type : *list) {
      for (const TypeInfo* t : type->Chain()) {
        for (const FieldInfo& f : t->fields) CollectNested(*f.type, records, enums);
      }
    }
  }

  Writer w(sources);
  std::string& out = w.Text();
  out +=
      "# Component reference\n\n"
      "Every type a scene, template or data-asset file can name, with its fields in declared "
      "order. Written from the types' own descriptions by `scripts/make_reference.sh`; a test "
      "fails when this page is out of date, so do not edit it by hand.\n\n"
      "Fields set in *scene data* are the designer fields of [files.md](files.md); *run time* "
      "fields are shown by the inspector and the state hash but never read from files. Defaults "
      "are written in the file format.\n\n"
      "## Value references\n\n"
      "Most designer numbers, flags, texts, vectors and entities are value references. In a file "
      "each takes one of these shapes:\n\n"
      "| shape | example |\n|---|---|\n"
      "| constant | `\"_MoveSpeed\": 5` |\n"
      "| asset | `\"_MoveSpeed\": {\"asset\": \"values/hero_speed.json\"}` |\n"
      "| list (a pick by index or at random) | `\"_MoveSpeed\": {\"Mode\": 0, \"Advanced\": true, "
      "\"Type\": \"FromList\", \"FromList\": [4, 5, 6], \"IndexType\": \"Random\"}` |\n"
      "| random range | `\"_MoveSpeed\": {\"Mode\": 0, \"Advanced\": true, \"Type\": \"Random\", "
      "\"Min\": 4, \"Max\": 6}` |\n\n"
      "The full forms are the records listed under [Records](#records).\n\n"
      "## Interface sizes\n\n"
      "Interface rectangles are in pixels of the canvas. A canvas scaler, where a scene has one, "
      "maps a reference resolution onto the screen; without one a canvas pixel is a screen "
      "pixel.\n\n";

  auto section = [&](const char* title, const std::vector<const TypeInfo*>& types) {
    out += std::string("## ") + title + "\n\n";
    for (const TypeInfo* type : types) {
      std::unique_ptr<Object> instance = type->createObject ? type->createObject() : nullptr;
      if (!instance) {
        out += "### `" + type->name + "`\n\nCannot be made on its own.\n\n";
        continue;
      }
      w.Type(*type, instance.get(), true);
    }
  };
  section("Components", components);
  section("Data assets", assets);

  std::vector<const TypeInfo*> sortedRecords(records.begin(), records.end());
  std::sort(sortedRecords.begin(), sortedRecords.end(), Named);
  out += "## Records\n\n";
  for (const TypeInfo* record : sortedRecords) {
    if (!record->createRecord) continue;
    void* value = record->createRecord();
    w.Type(*record, value, false);
    record->destroyRecord(value);
  }

  out += "## Enums\n\nWritten by name or by number.\n\n| enum | names |\n|---|---|\n";
  for (const auto& [name, names] : enums) out += "| " + name + " | " + names->List() + " |\n";
  return out;
}

}  // namespace Velmora

#include "velmora/host/debug/inspector_rows.h"

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/debug/field_text.h"
#include "velmora/host/scene/scene.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

void AddTree(Entity& entity, int depth, const std::string& scene,
             std::vector<InspectorEntityRow>& rows) {
  rows.push_back({Handle<Entity>(&entity), depth, scene});
  for (size_t i = 0; i < entity.ChildCount(); ++i) AddTree(entity.Child(i), depth + 1, scene, rows);
}

class RowBuilder {
 public:
  RowBuilder(Component& component, const InspectorOpenSet& open,
             std::vector<InspectorFieldRow>& rows)
      : component_(component), handle_(&component), open_(open), rows_(rows) {}

  void Value(const FieldInfo* field, const ValueType& type, void* where, const std::string& path,
             const std::string& label, bool designer, int depth) {
    InspectorFieldRow row;
    row.component = handle_;
    row.field = field;
    row.type = &type;
    row.path = path;
    row.label = label;
    row.designer = designer;
    row.depth = depth;
    const bool record = type.kind == ValueKind::Record && type.record;
    row.opens = (record || type.kind == ValueKind::List) && depth + 1 < kInspectorOpenDepth;
    row.open = row.opens && open_.count(OpenKey(component_, path)) > 0;
    rows_.push_back(row);
    if (!row.open) return;
    if (record) {
      type.record().ForEachRecordField(where, [&](const FieldInfo& inner, void* at) {
        Value(&inner, *inner.type, at, path + "." + inner.name, inner.name,
              designer && inner.designer, depth + 1);
      });
      return;
    }
    const ValueType& element = *type.element();
    for (size_t i = 0; i < type.size(where); ++i) {
      const std::string index = "[" + std::to_string(i) + "]";
      Value(nullptr, element, type.at(where, i), path + index, index, designer, depth + 1);
    }
  }

 private:
  Component& component_;
  Handle<Component> handle_;
  const InspectorOpenSet& open_;
  std::vector<InspectorFieldRow>& rows_;
};

}  // namespace

std::vector<InspectorEntityRow> InspectorEntityTree(World& world) {
  std::vector<InspectorEntityRow> rows;
  std::vector<Scene*> scenes = world.LoadedScenes();
  scenes.push_back(&world.KeepAliveScene());
  for (Scene* scene : scenes) {
    for (size_t i = 0; i < scene->RootCount(); ++i)
      AddTree(scene->RootAt(i), 0, scene->Name(), rows);
  }
  return rows;
}

std::string OpenKey(const Component& component, const std::string& path) {
  return component.Type().name + ":" + path;
}

std::vector<InspectorFieldRow> InspectorFieldRows(Entity& entity, const InspectorOpenSet& open) {
  std::vector<InspectorFieldRow> rows;
  for (size_t i = 0; i < entity.ComponentCount(); ++i) {
    Component& c = entity.ComponentAt(i);
    // A component's key in the set folds it: components show open unless folded.
    InspectorFieldRow heading;
    heading.component = Handle<Component>(&c);
    heading.label = c.Type().name;
    heading.opens = true;
    heading.open = open.count(OpenKey(c, "")) == 0;
    rows.push_back(heading);
    if (!heading.open) continue;
    RowBuilder builder(c, open, rows);
    c.Type().ForEachField(c, [&](const FieldInfo& field, void* where) {
      builder.Value(&field, *field.type, where, field.name, field.name, field.designer, 0);
    });
  }
  return rows;
}

std::string FoldedValueText(const ValueType& type, const void* where, size_t limit) {
  if (type.kind == ValueKind::List) {
    const size_t n = type.size(where);
    std::string text = n == 1 ? "1 item" : std::to_string(n) + " items";
    if (n == 0) return text;
    return text + ": " + FieldValueText(type, where, limit > text.size() ? limit - text.size() : 8);
  }
  if (type.kind == ValueKind::Record && type.record && type.record().shortForm) {
    // As its short form reads: the constant, or the asset it reads.
    const ShortForm& form = *type.record().shortForm;
    const TypeInfo& record = type.record();
    int64_t mode = -1;
    std::string constant, asset;
    record.ForEachRecordField(const_cast<void*>(where), [&](const FieldInfo& f, void* at) {
      if (f.name == form.mode) {
        mode = f.type->kind == ValueKind::Bool   ? *static_cast<bool*>(at)
               : f.type->kind == ValueKind::Int  ? *static_cast<int*>(at)
               : f.type->kind == ValueKind::Enum ? f.type->getEnum(at)
                                                 : -1;
      } else if (f.name == form.constant) {
        constant = FieldValueText(*f.type, at, limit);
      } else if (f.name == form.asset) {
        asset = FieldValueText(*f.type, at, limit);
      }
    });
    if (mode == form.constantMode) return constant;
    if (mode == form.assetMode) return "asset " + asset;
  }
  return FieldValueText(type, where, limit);
}

}  // namespace Velmora

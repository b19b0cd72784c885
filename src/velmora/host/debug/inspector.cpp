#include "velmora/host/debug/inspector.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "velmora/host/debug/field_text.h"
#include "velmora/host/debug/overlay_painter.h"
#include "velmora/host/input/input.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/scene/scene.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

constexpr int kTreeRows = 30;
constexpr int kFieldRows = 34;
constexpr size_t kFooterColumns = 62;  // of the fixed-width font, across the fields panel

// `text` broken between words into lines of at most `columns` characters (a longer word alone).
std::vector<std::string> WrappedLines(const std::string& text, size_t columns) {
  std::vector<std::string> lines;
  std::string current;
  size_t at = 0;
  while (at < text.size()) {
    const size_t space = text.find(' ', at);
    const std::string word =
        text.substr(at, space == std::string::npos ? std::string::npos : space - at);
    at = space == std::string::npos ? text.size() : space + 1;
    if (!current.empty() && current.size() + 1 + word.size() > columns) {
      lines.push_back(current);
      current.clear();
    }
    current += (current.empty() ? "" : " ") + word;
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}
const Color kInspectorPanel{0, 0, 0, 0.72f};
const Color kInspectorChosen{0.25f, 0.45f, 0.9f, 0.85f};
const Color kInspectorHeading{1, 0.85f, 0.4f, 1};
const Color kInspectorDim{0.7f, 0.7f, 0.7f, 1};
const Color kInspectorProblem{1, 0.4f, 0.35f, 1};

// The character a key types, or 0.
char TypedBy(KeyCode key, bool shift) {
  const int code = static_cast<int>(key);
  if (code >= 'a' && code <= 'z') return static_cast<char>(shift ? code - 'a' + 'A' : code);
  if (code >= 32 && code < 127) {
    if (shift && key == KeyCode::Minus) return '_';
    return static_cast<char>(code);
  }
  if (code >= static_cast<int>(KeyCode::Keypad0) && code <= static_cast<int>(KeyCode::Keypad9))
    return static_cast<char>('0' + code - static_cast<int>(KeyCode::Keypad0));
  if (key == KeyCode::KeypadPeriod) return '.';
  if (key == KeyCode::KeypadMinus) return '-';
  return 0;
}

// A field's row, and its fields' rows under it when it is a record.
void AddField(const Handle<Component>& owner, const FieldInfo& field, void* where,
              const std::string& path, int depth, std::vector<Inspector::FieldRow>& rows) {
  rows.push_back({owner, &field, path, depth});
  if (field.type->kind != ValueKind::Record || !field.type->record ||
      depth + 1 >= Inspector::kRecordDepth)
    return;
  field.type->record().ForEachRecordField(where, [&](const FieldInfo& inner, void* at) {
    AddField(owner, inner, at, path + "." + inner.name, depth + 1, rows);
  });
}

void AddTree(Entity& entity, int depth, const std::string& scene,
             std::vector<Inspector::EntityRow>& rows) {
  rows.push_back({Handle<Entity>(&entity), depth, scene});
  for (size_t i = 0; i < entity.ChildCount(); ++i) AddTree(entity.Child(i), depth + 1, scene, rows);
}

}  // namespace

std::vector<Inspector::EntityRow> Inspector::EntityTree(World& world) {
  std::vector<EntityRow> rows;
  std::vector<Scene*> scenes = world.LoadedScenes();
  scenes.push_back(&world.KeepAliveScene());
  for (Scene* scene : scenes) {
    for (size_t i = 0; i < scene->RootCount(); ++i)
      AddTree(scene->RootAt(i), 0, scene->Name(), rows);
  }
  return rows;
}

Entity* Inspector::Selected(World& world) {
  if (Entity* e = selected_.TryGet()) return e;
  const auto rows = EntityTree(world);
  if (rows.empty()) return nullptr;
  selected_ = rows.front().entity;
  return selected_.TryGet();
}

void Inspector::Select(Entity& entity) {
  selected_ = Handle<Entity>(&entity);
  fieldComponent_ = {};
  fieldPath_.clear();
  editing_ = false;
}

void Inspector::MoveSelection(World& world, int by) {
  const auto rows = EntityTree(world);
  if (rows.empty()) return;
  Entity* current = Selected(world);
  int index = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].entity.TryGet() == current) index = static_cast<int>(i);
  }
  index = std::clamp(index + by, 0, static_cast<int>(rows.size()) - 1);
  if (Entity* e = rows[index].entity.TryGet()) Select(*e);
}

std::vector<Inspector::FieldRow> Inspector::Fields(World& world) {
  std::vector<FieldRow> rows;
  Entity* entity = Selected(world);
  if (!entity) return rows;
  for (size_t i = 0; i < entity->ComponentCount(); ++i) {
    Component& c = entity->ComponentAt(i);
    rows.push_back({Handle<Component>(&c), nullptr, "", 0});
    c.Type().ForEachField(c, [&](const FieldInfo& field, void* where) {
      AddField(Handle<Component>(&c), field, where, field.name, 0, rows);
    });
  }
  return rows;
}

int Inspector::FieldIndex(const std::vector<FieldRow>& rows) const {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].field && rows[i].component.TryGet() == fieldComponent_.TryGet() &&
        rows[i].path == fieldPath_) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const FieldInfo* Inspector::SelectedField(World& world, Component** owner, void** where) {
  const auto rows = Fields(world);
  int index = FieldIndex(rows);
  if (index < 0) {
    // The first field of the entity, when none is chosen (or the chosen one is gone).
    for (size_t i = 0; i < rows.size() && index < 0; ++i) {
      if (rows[i].field) index = static_cast<int>(i);
    }
    if (index < 0) return nullptr;
    fieldComponent_ = rows[index].component;
    fieldPath_ = rows[index].path;
  }
  Component* component = rows[index].component.TryGet();
  if (!component) return nullptr;
  void* at = nullptr;
  const FieldInfo* field = FindReflectedField(*component, fieldPath_, at);
  if (owner) *owner = component;
  if (where) *where = at;
  return field;
}

void Inspector::MoveField(World& world, int by) {
  SelectedField(world);
  const auto rows = Fields(world);
  int index = FieldIndex(rows);
  if (index < 0) return;
  const int step = by < 0 ? -1 : 1;
  for (int moved = 0, i = index + step; i >= 0 && i < static_cast<int>(rows.size()); i += step) {
    if (!rows[i].field) continue;
    index = i;
    if (++moved == std::abs(by)) break;
  }
  fieldComponent_ = rows[index].component;
  fieldPath_ = rows[index].path;
  editing_ = false;
}

bool Inspector::SelectField(World& world, const std::string& component, const std::string& field) {
  for (const FieldRow& row : Fields(world)) {
    Component* c = row.component.TryGet();
    if (row.field && c && c->Type().name == component && row.path == field) {
      fieldComponent_ = row.component;
      fieldPath_ = field;
      editing_ = false;
      return true;
    }
  }
  return false;
}

bool Inspector::Step(World& world, int direction) {
  void* where = nullptr;
  const FieldInfo* field = SelectedField(world, nullptr, &where);
  if (!field) return false;
  const ValueType& type = *field->type;
  problem_.clear();
  switch (type.kind) {
    case ValueKind::Bool:
      *static_cast<bool*>(where) = !*static_cast<bool*>(where);
      return true;
    case ValueKind::Int:
      *static_cast<int*>(where) += direction;
      return true;
    case ValueKind::Float: {
      float& v = *static_cast<float*>(where);
      v += (std::abs(v) < 10.f && v != std::floor(v) ? 0.1f : 1.f) * static_cast<float>(direction);
      return true;
    }
    case ValueKind::Double: {
      double& v = *static_cast<double*>(where);
      v += (std::abs(v) < 10.0 && v != std::floor(v) ? 0.1 : 1.0) * direction;
      return true;
    }
    case ValueKind::Enum: {
      const EnumNames* names = type.enumNames ? type.enumNames() : nullptr;
      const int64_t value = type.getEnum(where);
      if (!names || names->entries.empty()) {
        type.setEnum(where, value + direction);
        return true;
      }
      const auto& entries = names->entries;
      size_t at = 0;
      for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].second == value) at = i;
      }
      at = (at + entries.size() + (direction < 0 ? entries.size() - 1 : 1)) % entries.size();
      type.setEnum(where, entries[at].second);
      return true;
    }
    default:
      problem_ = std::string("a ") + ValueKindName(type.kind) + " field is not edited here";
      return false;
  }
}

bool Inspector::SetText(World& world, const std::string& text) {
  void* where = nullptr;
  const FieldInfo* field = SelectedField(world, nullptr, &where);
  if (!field) {
    problem_ = "no field chosen";
    return false;
  }
  problem_.clear();
  return SetFieldFromText(*field->type, where, text, problem_);
}

bool Inspector::FindEntity(World& world, const std::string& text) {
  const auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  const std::string wanted = lower(text);
  const auto rows = EntityTree(world);
  Entity* current = selected_.TryGet();
  size_t start = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].entity.TryGet() == current) start = i + 1;
  }
  // From the one after the selection on, round to it: Return again finds the next match.
  for (size_t n = 0; n < rows.size(); ++n) {
    Entity* e = rows[(start + n) % rows.size()].entity.TryGet();
    if (e && lower(e->Name()).find(wanted) != std::string::npos) {
      Select(*e);
      return true;
    }
  }
  return false;
}

void Inspector::HandleKeys(World& world, const Input& input) {
  if (editing_) {
    if (input.GetKeyDown(KeyCode::Escape)) {
      editing_ = searching_ = false;
    } else if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
      editing_ = false;
      if (searching_) {
        searching_ = false;
        if (!FindEntity(world, editText_)) problem_ = "no entity named like \"" + editText_ + "\"";
      } else {
        SetText(world, editText_);
      }
    } else if (input.GetKeyDown(KeyCode::Backspace)) {
      if (!editText_.empty()) editText_.pop_back();
    } else {
      const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
      // Keys pressed in one frame come in an order of their own; one a frame types as pressed.
      for (int code = 32; code <= static_cast<int>(KeyCode::KeypadEnter); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (!input.GetKeyDown(key)) continue;
        if (const char c = TypedBy(key, shift)) editText_ += c;
      }
    }
    return;
  }
  const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  const int page = shift ? kTreeRows / 3 : 1;
  if (input.GetKeyDown(KeyCode::PageDown)) MoveSelection(world, page);
  if (input.GetKeyDown(KeyCode::PageUp)) MoveSelection(world, -page);
  if (input.GetKeyDown(KeyCode::End)) MoveField(world, 1);
  if (input.GetKeyDown(KeyCode::Home)) MoveField(world, -1);
  if (input.GetKeyDown(KeyCode::Slash)) {
    editing_ = searching_ = true;
    editText_.clear();
    problem_.clear();
    return;
  }
  if (input.GetKeyDown(KeyCode::KeypadPlus)) Step(world, 1);
  if (input.GetKeyDown(KeyCode::KeypadMinus)) Step(world, -1);
  if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
    void* where = nullptr;
    if (const FieldInfo* field = SelectedField(world, nullptr, &where)) {
      if (field->type->kind == ValueKind::Bool) {
        Step(world, 1);
      } else if (IsEditableKind(field->type->kind)) {
        editing_ = true;
        editText_ =
            field->type->kind == ValueKind::String ? FieldValueText(*field->type, where, 200) : "";
        problem_.clear();
      } else {
        problem_ =
            std::string("a ") + ValueKindName(field->type->kind) + " field is not edited here";
      }
    }
  }
}

void Inspector::Draw(World& world, OverlayPainter& paint) {
  const float line = static_cast<float>(paint.LineHeight());
  const float treeWidth = 330, fieldsWidth = 540, gap = 6;
  const float treeX = gap;
  const float fieldsX = treeX + treeWidth + gap;
  const float top = gap + paint.Top();
  // Rows that fit between the views above and below, so the last row and the footer's message
  // are never cut off or drawn under the help line.
  const int fit = std::max(
      4,
      static_cast<int>((static_cast<float>(paint.Height()) - paint.Bottom() - top - 8) / line) - 1);
  const int treeRows = std::min(kTreeRows, fit);

  // The tree, scrolled to keep the selection in view.
  const auto rows = EntityTree(world);
  Entity* selected = Selected(world);
  int chosen = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].entity.TryGet() == selected) chosen = static_cast<int>(i);
  }
  const int first =
      std::clamp(chosen - treeRows / 2, 0, std::max(0, static_cast<int>(rows.size()) - treeRows));
  const int shown = std::min(treeRows, static_cast<int>(rows.size()) - first);
  paint.Panel(treeX, top, treeWidth, line * (shown + 1) + 8, kInspectorPanel);
  paint.Text(treeX + 6, top + 3, "Entities " + std::to_string(rows.size()) + "  (PageUp/PageDown)",
             kInspectorHeading);
  std::string lastScene;
  for (int i = 0; i < shown; ++i) {
    const EntityRow& row = rows[first + i];
    const Entity* e = row.entity.TryGet();
    if (!e) continue;
    const float y = top + 3 + line * static_cast<float>(i + 1);
    if (first + i == chosen) paint.Panel(treeX + 2, y, treeWidth - 4, line, kInspectorChosen);
    const std::string label = std::string(static_cast<size_t>(row.depth) * 2, ' ') +
                              (e->ActiveSelf() ? "" : "(off) ") + e->Name();
    paint.Text(treeX + 6, y, label, e->ActiveInHierarchy() ? Color::White() : kInspectorDim);
  }

  // The selected entity's components and fields.
  if (!selected) return;
  const auto fields = Fields(world);
  const FieldInfo* current = SelectedField(world);
  // By path: records of one type share their fields' descriptions.
  const int at = current ? std::max(0, FieldIndex(fields)) : 0;
  // The footer: what typing does, or the last edit's problem in as many lines as it takes.
  std::vector<std::string> footer;
  if (searching_) {
    footer.push_back("find: " + editText_ + "_");
  } else if (editing_) {
    footer.push_back("typing: Return sets, Escape leaves");
  } else if (!problem_.empty()) {
    footer = WrappedLines(problem_, kFooterColumns);
  }
  const int fieldRows = std::max(1, std::min(kFieldRows, fit - static_cast<int>(footer.size())));
  const int firstField =
      std::clamp(at - fieldRows / 2, 0, std::max(0, static_cast<int>(fields.size()) - fieldRows));
  const int shownFields = std::min(fieldRows, static_cast<int>(fields.size()) - firstField);
  paint.Panel(fieldsX, top, fieldsWidth,
              line * static_cast<float>(shownFields + 1 + static_cast<int>(footer.size())) + 8,
              kInspectorPanel);
  paint.Text(fieldsX + 6, top + 3, selected->Path() + "  (Home/End, Return, Keypad +/-)",
             kInspectorHeading);
  for (int i = 0; i < shownFields; ++i) {
    const FieldRow& row = fields[firstField + i];
    Component* c = row.component.TryGet();
    if (!c) continue;
    const float y = top + 3 + line * static_cast<float>(i + 1);
    if (!row.field) {
      paint.Text(fieldsX + 6, y, c->Type().name + (c->Enabled() ? "" : " (disabled)"),
                 kInspectorHeading);
      continue;
    }
    const bool isChosen = firstField + i == at;
    if (isChosen) paint.Panel(fieldsX + 2, y, fieldsWidth - 4, line, kInspectorChosen);
    void* where = nullptr;
    FindReflectedField(*c, row.path, where);
    const bool opened = row.field->type->kind == ValueKind::Record && row.depth + 1 < kRecordDepth;
    std::string value = !where ? "?" : opened ? "" : FieldValueText(*row.field->type, where, 38);
    if (isChosen && editing_ && !searching_) value = editText_ + "_";
    const Color color = IsEditableKind(row.field->type->kind) ? Color::White() : kInspectorDim;
    paint.Text(fieldsX + 18 + 12 * static_cast<float>(row.depth), y,
               row.field->name + (row.field->designer ? "" : "*"), color);
    paint.Text(fieldsX + 230, y, value, color);
  }
  const Color footerColor = searching_ ? Color::White()
                            : editing_ ? kInspectorDim
                                       : kInspectorProblem;
  for (size_t i = 0; i < footer.size(); ++i) {
    const float y = top + 3 + line * static_cast<float>(shownFields + 1 + static_cast<int>(i));
    paint.Text(fieldsX + 6, y, footer[i], footerColor);
  }
}

}  // namespace Velmora

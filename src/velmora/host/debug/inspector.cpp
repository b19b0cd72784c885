#include "velmora/host/debug/inspector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "velmora/host/debug/field_text.h"
#include "velmora/host/debug/overlay_painter.h"
#include "velmora/host/files/json_text.h"
#include "velmora/host/format/float_text.h"
#include "velmora/host/input/input.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/field_path.h"
#include "velmora/host/scene/scene.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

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
const Color kInspectorDrop{1, 0.85f, 0.3f, 0.5f};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The character a key types, or 0.
char TypedBy(KeyCode key, bool shift) {
  const int code = static_cast<int>(key);
  if (code >= 'a' && code <= 'z') return static_cast<char>(shift ? code - 'a' + 'A' : code);
  if (code >= 32 && code < 127) {
    if (shift && key == KeyCode::Minus) return '_';
    if (shift && key == KeyCode::Quote) return '"';
    if (shift && key == KeyCode::Alpha3) return '#';
    if (shift && key == KeyCode::LeftBracket) return '{';
    if (shift && key == KeyCode::RightBracket) return '}';
    if (shift && key == KeyCode::Semicolon) return ':';
    return static_cast<char>(code);
  }
  if (code >= static_cast<int>(KeyCode::Keypad0) && code <= static_cast<int>(KeyCode::Keypad9))
    return static_cast<char>('0' + code - static_cast<int>(KeyCode::Keypad0));
  if (key == KeyCode::KeypadPeriod) return '.';
  if (key == KeyCode::KeypadMinus) return '-';
  return 0;
}

// The mode and constant fields of a value reference, when the record has a short form.
struct ShortParts {
  const FieldInfo* mode = nullptr;
  void* modeAt = nullptr;
  const FieldInfo* constant = nullptr;
  void* constantAt = nullptr;
  const ShortForm* form = nullptr;
};

ShortParts ShortPartsOf(const ValueType& type, void* where) {
  ShortParts parts;
  if (type.kind != ValueKind::Record || !type.record || !type.record().shortForm) return parts;
  parts.form = &*type.record().shortForm;
  type.record().ForEachRecordField(where, [&](const FieldInfo& f, void* at) {
    if (f.name == parts.form->mode) parts.mode = &f, parts.modeAt = at;
    if (f.name == parts.form->constant) parts.constant = &f, parts.constantAt = at;
  });
  if (!parts.mode || !parts.constant) parts.form = nullptr;
  return parts;
}

int64_t ModeOf(const FieldInfo& mode, const void* at) {
  switch (mode.type->kind) {
    case ValueKind::Bool:
      return *static_cast<const bool*>(at);
    case ValueKind::Int:
      return *static_cast<const int*>(at);
    case ValueKind::Enum:
      return mode.type->getEnum(at);
    default:
      return -1;
  }
}

void SetMode(const FieldInfo& mode, void* at, int64_t value) {
  switch (mode.type->kind) {
    case ValueKind::Bool:
      *static_cast<bool*>(at) = value != 0;
      break;
    case ValueKind::Int:
      *static_cast<int*>(at) = static_cast<int>(value);
      break;
    case ValueKind::Enum:
      mode.type->setEnum(at, value);
      break;
    default:
      break;
  }
}

std::string ShortNumber(double value, bool asFloat) {
  char text[kFloatTextMax];
  return std::string(
      text, asFloat ? FloatToChars(text, static_cast<float>(value)) : FloatToChars(text, value));
}

// The enum's value after (or before) the current one: its next name round the list, or the next
// number for an enum without names.
int64_t NextEnumValue(const ValueType& type, const void* where, int direction) {
  const EnumNames* names = type.enumNames ? type.enumNames() : nullptr;
  const int64_t value = type.getEnum(where);
  if (!names || names->entries.empty()) return value + direction;
  const auto& entries = names->entries;
  size_t at = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].second == value) at = i;
  }
  at = (at + entries.size() + (direction < 0 ? entries.size() - 1 : 1)) % entries.size();
  return entries[at].second;
}

// The value one step on, as JSON (numbers, enums, flags); "" for kinds that do not step.
std::string SteppedJson(const ValueType& type, const void* where, int direction) {
  switch (type.kind) {
    case ValueKind::Bool:
      return *static_cast<const bool*>(where) ? "false" : "true";
    case ValueKind::Int:
      return std::to_string(*static_cast<const int*>(where) + direction);
    case ValueKind::Float:
    case ValueKind::Double: {
      const double v = type.kind == ValueKind::Float ? *static_cast<const float*>(where)
                                                     : *static_cast<const double*>(where);
      const double step = std::abs(v) < 10 && v != std::floor(v) ? 0.1 : 1.0;
      return ShortNumber(v + step * direction, type.kind == ValueKind::Float);
    }
    case ValueKind::Enum: {
      const int64_t next = NextEnumValue(type, where, direction);
      const EnumNames* names = type.enumNames ? type.enumNames() : nullptr;
      const std::string* name = names ? names->NameOf(next) : nullptr;
      return name ? JsonQuote(*name) : std::to_string(next);
    }
    default:
      return "";
  }
}

bool StepInPlace(const ValueType& type, void* where, int direction) {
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
    case ValueKind::Enum:
      type.setEnum(where, NextEnumValue(type, where, direction));
      return true;
    default:
      return false;
  }
}

bool IsReference(ValueKind kind) {
  return kind == ValueKind::EntityRef || kind == ValueKind::ComponentRef ||
         kind == ValueKind::AssetRef;
}

}  // namespace

// ---- Selection

Entity* Inspector::Selected(World& world) {
  if (Entity* e = selected_.TryGet()) return e;
  const auto rows = EntityTree(world);
  if (rows.empty()) return nullptr;
  selected_ = rows.front().entity;
  return selected_.TryGet();
}

void Inspector::Select(Entity& entity) {
  if (selected_.TryGet() == &entity) return;
  selected_ = Handle<Entity>(&entity);
  fieldComponent_ = {};
  fieldPath_.clear();
  fieldIsHeading_ = false;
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
  if (Entity* e = rows[static_cast<size_t>(index)].entity.TryGet()) {
    Select(*e);
    if (editor_) editor_->EntityChosen(*e);
  }
}

bool Inspector::FindEntity(World& world, const std::string& text) {
  const std::string wanted = Lower(text);
  const auto rows = EntityTree(world);
  Entity* current = selected_.TryGet();
  size_t start = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].entity.TryGet() == current) start = i + 1;
  }
  // From the one after the selection on, round to it: Return again finds the next match.
  for (size_t n = 0; n < rows.size(); ++n) {
    Entity* e = rows[(start + n) % rows.size()].entity.TryGet();
    if (e && Lower(e->Name()).find(wanted) != std::string::npos) {
      Select(*e);
      if (editor_) editor_->EntityChosen(*e);
      return true;
    }
  }
  return false;
}

// ---- Rows

std::vector<Inspector::FieldRow> Inspector::Fields(World& world) {
  Entity* entity = Selected(world);
  return entity ? InspectorFieldRows(*entity, open_) : std::vector<FieldRow>{};
}

int Inspector::ChosenIndex(const std::vector<FieldRow>& rows) const {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].component.TryGet() == fieldComponent_.TryGet() && rows[i].path == fieldPath_ &&
        (rows[i].type == nullptr) == fieldIsHeading_) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Inspector::ChooseRow(const FieldRow& row) {
  fieldComponent_ = row.component;
  fieldPath_ = row.path;
  fieldIsHeading_ = row.type == nullptr;
  editing_ = false;
}

std::optional<Inspector::FieldRow> Inspector::ChosenRow(World& world) {
  const auto rows = Fields(world);
  int index = ChosenIndex(rows);
  if (index < 0) {
    // The first field of the entity, when none is chosen (or the chosen one is gone).
    for (size_t i = 0; i < rows.size() && index < 0; ++i) {
      if (rows[i].type) index = static_cast<int>(i);
    }
    if (index < 0) return std::nullopt;
    ChooseRow(rows[static_cast<size_t>(index)]);
  }
  return rows[static_cast<size_t>(index)];
}

const FieldInfo* Inspector::SelectedField(World& world, Component** owner, void** where) {
  const std::optional<FieldRow> row = ChosenRow(world);
  Component* component = row ? row->component.TryGet() : nullptr;
  if (!component || !row->type) return nullptr;
  void* at = nullptr;
  FindFieldValue(*component, row->path, at);
  if (owner) *owner = component;
  if (where) *where = at;
  return row->field;
}

void Inspector::MoveField(World& world, int by) {
  ChosenRow(world);
  const auto rows = Fields(world);
  int index = ChosenIndex(rows);
  if (index < 0) return;
  index = std::clamp(index + by, 0, static_cast<int>(rows.size()) - 1);
  ChooseRow(rows[static_cast<size_t>(index)]);
}

bool Inspector::Open(World& world, const std::string& component, const std::string& path) {
  Entity* entity = Selected(world);
  if (!entity) return false;
  for (size_t i = 0; i < entity->ComponentCount(); ++i) {
    Component& c = entity->ComponentAt(i);
    if (c.Type().name != component) continue;
    open_.erase(OpenKey(c, ""));
    // Every record and list the path goes through.
    std::vector<FieldPathStep> steps;
    try {
      steps = ParseFieldPath(path);
    } catch (const std::exception&) {
      return false;
    }
    for (size_t n = 1; n < steps.size(); ++n) {
      std::vector<FieldPathStep> head(steps.begin(), steps.begin() + static_cast<long>(n));
      open_.insert(OpenKey(c, FieldPathText(head)));
    }
    return true;
  }
  return false;
}

bool Inspector::SelectField(World& world, const std::string& component, const std::string& field) {
  Open(world, component, field);
  for (const FieldRow& row : Fields(world)) {
    Component* c = row.component.TryGet();
    if (row.type && c && c->Type().name == component && row.path == field) {
      ChooseRow(row);
      return true;
    }
  }
  return false;
}

bool Inspector::ToggleOpen(World& world) {
  const std::optional<FieldRow> row = ChosenRow(world);
  Component* c = row ? row->component.TryGet() : nullptr;
  if (!c || !row->opens) return false;
  const std::string key = OpenKey(*c, row->path);
  if (!open_.erase(key)) open_.insert(key);
  return true;
}

bool Inspector::FindField(World& world, const std::string& text) {
  Entity* entity = Selected(world);
  if (!entity) return false;
  // Over every row there is, folded or not: opened step by step, each pass opening what the last
  // one showed.
  InspectorOpenSet all;
  for (int depth = 0; depth < kInspectorOpenDepth; ++depth) {
    for (const FieldRow& row : InspectorFieldRows(*entity, all)) {
      if (row.opens && row.type && row.component.TryGet()) {
        all.insert(OpenKey(*row.component.TryGet(), row.path));
      }
    }
  }
  const auto rows = InspectorFieldRows(*entity, all);
  const std::string wanted = Lower(text);
  int start = ChosenIndex(rows);
  for (size_t n = 1; n <= rows.size(); ++n) {
    const FieldRow& row = rows[(static_cast<size_t>(start + 1) + n - 1) % rows.size()];
    Component* c = row.component.TryGet();
    if (!row.type || !c || Lower(row.label).find(wanted) == std::string::npos) continue;
    Open(world, c->Type().name, row.path);
    ChooseRow(row);
    return true;
  }
  return false;
}

std::optional<Inspector::Place> Inspector::ChosenPlace(World& world) {
  const std::optional<FieldRow> row = ChosenRow(world);
  Component* c = row ? row->component.TryGet() : nullptr;
  if (!c) return std::nullopt;
  const Entity& e = c->GetEntity();
  for (size_t i = 0; i < e.ComponentCount(); ++i) {
    if (&e.ComponentAt(i) == c) return Place{i, row->type ? row->path : "\n"};
  }
  return std::nullopt;
}

void Inspector::Choose(World& world, const Place& place) {
  Entity* entity = Selected(world);
  if (!entity || place.component >= entity->ComponentCount()) return;
  Component& c = entity->ComponentAt(place.component);
  fieldComponent_ = Handle<Component>(&c);
  fieldIsHeading_ = place.path == "\n";
  fieldPath_ = fieldIsHeading_ ? "" : place.path;
}

// ---- Edits

bool Inspector::Send(Component& component, const std::string& path, const std::string& json) {
  if (!editor_->SetValue(component, path, json, problem_)) return false;
  problem_.clear();
  return true;
}

bool Inspector::Step(World& world, int direction) {
  const std::optional<FieldRow> row = ChosenRow(world);
  Component* c = row ? row->component.TryGet() : nullptr;
  if (!c || !row->type) return false;
  void* where = nullptr;
  const ValueType* type = FindFieldValue(*c, row->path, where);
  if (!type) return false;
  problem_.clear();
  std::string path = row->path;
  // A folded value reference steps its constant, when it reads one.
  if (const ShortParts parts = ShortPartsOf(*type, where);
      parts.form && ModeOf(*parts.mode, parts.modeAt) == parts.form->constantMode) {
    type = parts.constant->type;
    where = parts.constantAt;
    path += "." + parts.constant->name;
  }
  if (!row->designer && editor_) {
    problem_ = "a run-time field: files do not hold it";
    return false;
  }
  if (editor_) {
    const std::string json = SteppedJson(*type, where, direction);
    if (json.empty()) {
      problem_ = std::string("a ") + ValueKindName(type->kind) + " does not step";
      return false;
    }
    return Send(*c, path, json);
  }
  if (!StepInPlace(*type, where, direction)) {
    problem_ = std::string("a ") + ValueKindName(type->kind) + " field is not edited here";
    return false;
  }
  return true;
}

bool Inspector::SetText(World& world, const std::string& text) {
  const std::optional<FieldRow> row = ChosenRow(world);
  Component* c = row ? row->component.TryGet() : nullptr;
  void* where = nullptr;
  const ValueType* type = c && row->type ? FindFieldValue(*c, row->path, where) : nullptr;
  if (!type) {
    problem_ = "no field chosen";
    return false;
  }
  problem_.clear();
  const ShortParts parts = ShortPartsOf(*type, where);
  if (editor_) {
    if (!row->designer) {
      problem_ = "a run-time field: files do not hold it";
      return false;
    }
    std::string json;
    // A folded value reference takes its constant, as the short form of files does.
    if (parts.form) {
      if (!TypedTextToJson(*parts.constant->type, text, json, problem_)) return false;
      const bool constant = ModeOf(*parts.mode, parts.modeAt) == parts.form->constantMode;
      return Send(*c, constant ? row->path + "." + parts.constant->name : row->path, json);
    }
    if (!TypedTextToJson(*type, text, json, problem_)) return false;
    return Send(*c, row->path, json);
  }
  if (parts.form) {
    // Only once the constant reads: a refused text leaves the reference as it was.
    if (!SetFieldFromText(*parts.constant->type, parts.constantAt, text, problem_)) return false;
    SetMode(*parts.mode, parts.modeAt, parts.form->constantMode);
    return true;
  }
  if (!IsEditableKind(type->kind)) {
    problem_ = std::string("a ") + ValueKindName(type->kind) + " is not edited in a running game";
    return false;
  }
  return SetFieldFromText(*type, where, text, problem_);
}

// Return on the chosen row.
bool Inspector::Activate(World& world) {
  const std::optional<FieldRow> row = ChosenRow(world);
  Component* c = row ? row->component.TryGet() : nullptr;
  if (!c) return false;
  if (!row->type) return ToggleOpen(world);  // a component's heading
  void* where = nullptr;
  const ValueType* type = FindFieldValue(*c, row->path, where);
  if (!type) return false;
  problem_.clear();
  const ShortParts parts = ShortPartsOf(*type, where);
  const auto startTyping = [&](std::string text) {
    editing_ = true;
    typing_ = Typing::Value;
    editText_ = std::move(text);
    return true;
  };
  if (type->kind == ValueKind::Bool) return Step(world, 1);
  if (parts.form && !row->open) {
    const bool constant = ModeOf(*parts.mode, parts.modeAt) == parts.form->constantMode;
    return startTyping(constant && parts.constant->type->kind == ValueKind::String
                           ? FieldValueText(*parts.constant->type, parts.constantAt, 200)
                           : "");
  }
  if (row->opens) return ToggleOpen(world);
  if (editor_ && IsReference(type->kind)) {
    editor_->PickReference(*c, row->path, *type);
    return true;
  }
  if (IsEditableKind(type->kind)) {
    return startTyping(type->kind == ValueKind::String ? FieldValueText(*type, where, 200) : "");
  }
  if (editor_) return startTyping(editor_->ValueText(*c, row->path));  // its JSON, to change
  problem_ = std::string("a ") + ValueKindName(type->kind) + " is not edited in a running game";
  return false;
}

// ---- Keys

void Inspector::HandleKeys(World& world, Input& input) {
  bool shift = false;
  for (KeyCode key : {KeyCode::LeftShift, KeyCode::RightShift}) {
    shift = shift || input.GetKey(key) || input.GetKeyDown(key) || input.GetKeyUp(key);
  }
  if (editing_) {
    if (input.GetKeyDown(KeyCode::Escape)) {
      editing_ = false;
    } else if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
      editing_ = false;
      if (typing_ == Typing::Entity) {
        if (!FindEntity(world, editText_)) problem_ = "no entity named like \"" + editText_ + "\"";
      } else if (typing_ == Typing::Field) {
        if (!FindField(world, editText_)) problem_ = "no field named like \"" + editText_ + "\"";
      } else {
        SetText(world, editText_);
      }
    } else if (input.GetKeyDown(KeyCode::Backspace)) {
      if (!editText_.empty()) editText_.pop_back();
    } else {
      // Keys pressed in one frame come in an order of their own; one a frame types as pressed.
      for (int code = 32; code <= static_cast<int>(KeyCode::KeypadEnter); ++code) {
        const auto key = static_cast<KeyCode>(code);
        if (!input.GetKeyDown(key)) continue;
        if (const char c = TypedBy(key, shift)) editText_ += c;
      }
    }
    // What was typed is the inspector's, not the game's (the function keys stay the tools').
    for (int code = 1; code < static_cast<int>(KeyCode::F1); ++code) {
      input.ConsumeKey(static_cast<KeyCode>(code));
    }
    for (int code = static_cast<int>(KeyCode::Keypad0);
         code <= static_cast<int>(KeyCode::KeypadEnter); ++code) {
      input.ConsumeKey(static_cast<KeyCode>(code));
    }
    return;
  }
  const int page = shift ? 10 : 1;
  if (input.GetKeyDown(KeyCode::PageDown)) MoveSelection(world, page);
  if (input.GetKeyDown(KeyCode::PageUp)) MoveSelection(world, -page);
  if (input.GetKeyDown(KeyCode::End)) MoveField(world, 1);
  if (input.GetKeyDown(KeyCode::Home)) MoveField(world, -1);
  if (input.GetKeyDown(KeyCode::Slash) || input.GetKeyDown(KeyCode::Tab)) {
    editing_ = true;
    typing_ = input.GetKeyDown(KeyCode::Slash) ? Typing::Entity : Typing::Field;
    editText_.clear();
    problem_.clear();
    input.ConsumeKey(KeyCode::Slash);
    input.ConsumeKey(KeyCode::Tab);
    return;
  }
  if (input.GetKeyDown(KeyCode::KeypadPlus)) Step(world, 1);
  if (input.GetKeyDown(KeyCode::KeypadMinus)) Step(world, -1);
  if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
    if (shift) {
      ToggleOpen(world);
    } else {
      Activate(world);
    }
  }
  if (!editor_) return;
  const std::optional<FieldRow> row = ChosenRow(world);
  Component* c = row ? row->component.TryGet() : nullptr;
  if (!c) return;
  // A list's items: Insert adds one after the chosen item (or at the end of the chosen list),
  // Backspace takes the chosen one out; Backspace on a heading takes out the component.
  const size_t open = row->path.rfind('[');
  const bool isItem = row->type && !row->path.empty() && row->path.back() == ']';
  if (input.GetKeyDown(KeyCode::Insert) && row->type) {
    void* where = nullptr;
    if (isItem) {
      const std::string list = row->path.substr(0, open);
      const size_t index = std::stoul(row->path.substr(open + 1)) + 1;
      if (!editor_->InsertItem(*c, list, index, "", problem_)) return;
    } else if (const ValueType* type = FindFieldValue(*c, row->path, where);
               type && type->kind == ValueKind::List) {
      if (!editor_->InsertItem(*c, row->path, type->size(where), "", problem_)) return;
    } else {
      problem_ = "Insert adds an item to a list";
      return;
    }
    problem_.clear();
  }
  if (input.GetKeyDown(KeyCode::Backspace)) {
    bool done = false;
    if (!row->type) {
      done = editor_->RemoveComponent(*c, problem_);
    } else if (isItem) {
      done = editor_->RemoveItem(*c, row->path.substr(0, open),
                                 std::stoul(row->path.substr(open + 1)), problem_);
    } else {
      problem_ = "Backspace takes out a list's item or (on its heading) a component";
    }
    if (done) problem_.clear();
  }
}

// ---- Mouse

bool Inspector::Covers(Vector2 screen) const {
  const float top = height_ - screen.y;
  const auto inside = [&](float x, float w, float t, float b) {
    return screen.x >= x && screen.x <= x + w && top >= t && top <= b;
  };
  return inside(treeX_, treeW_, treeTop_, treeBottom_) ||
         inside(fieldsX_, fieldsW_, fieldsTop_, fieldsBottom_);
}

bool Inspector::HandleMouse(World& world, const Input& input) {
  const Vector2 mouse = input.MousePosition();
  const float top = height_ - mouse.y;
  const bool over = Covers(mouse);
  const auto treeRowAt = [&]() -> const TreeRowAt* {
    if (mouse.x < treeX_ || mouse.x > treeX_ + treeW_) return nullptr;
    for (const TreeRowAt& row : treeAt_) {
      if (top >= row.top && top < row.top + line_) return &row;
    }
    return nullptr;
  };
  if (input.GetMouseButtonDown(0) && over) {
    pressedAt_ = mouse;
    dragging_ = false;
    dragged_ = {};
    if (const TreeRowAt* row = treeRowAt()) {
      dragged_ = row->entity;
      if (Entity* e = row->entity.TryGet()) {
        Select(*e);
        if (editor_) editor_->EntityChosen(*e);
      }
    } else if (mouse.x >= fieldsX_ && mouse.x <= fieldsX_ + fieldsW_) {
      for (const FieldRowAt& row : fieldsAt_) {
        if (top < row.top || top >= row.top + line_ || !row.component.TryGet()) continue;
        const bool again = row.component.TryGet() == fieldComponent_.TryGet() &&
                           row.path == fieldPath_ && row.heading == fieldIsHeading_;
        fieldComponent_ = row.component;
        fieldPath_ = row.path;
        fieldIsHeading_ = row.heading;
        editing_ = false;
        if (again) Activate(world);  // a second click acts as Return
      }
    }
  }
  if (input.GetMouseButton(0) && dragged_.TryGet() && editor_ &&
      glm::length(mouse - pressedAt_) > 5) {
    dragging_ = true;
  }
  if (input.GetMouseButtonUp(0)) {
    if (dragging_ && editor_) {
      Entity* moving = dragged_.TryGet();
      const TreeRowAt* row = treeRowAt();
      const bool onHeading = mouse.x >= treeX_ && mouse.x <= treeX_ + treeW_ && top >= treeTop_ &&
                             top < treeTop_ + line_ + 4;
      if (moving && (row || onHeading)) {
        Entity* parent = row ? row->entity.TryGet() : nullptr;
        if (parent != moving && editor_->Reparent(*moving, parent, problem_)) problem_.clear();
      }
    }
    dragging_ = false;
    dragged_ = {};
  }
  if (over && input.MouseScroll().y != 0 && mouse.x >= fieldsX_) {
    MoveField(world, input.MouseScroll().y > 0 ? -3 : 3);
  } else if (over && input.MouseScroll().y != 0) {
    MoveSelection(world, input.MouseScroll().y > 0 ? -3 : 3);
  }
  return over || dragging_;
}

// ---- Drawing

void Inspector::Draw(World& world, OverlayPainter& paint) {
  const float line = static_cast<float>(paint.LineHeight());
  const float width = static_cast<float>(paint.Width());
  line_ = line;
  height_ = static_cast<float>(paint.Height());
  const float gap = 6;
  const float treeWidth = docked_ ? 270 : 330, fieldsWidth = docked_ ? 470 : 540;
  const float treeX = gap;
  const float fieldsX = docked_ ? width - gap - fieldsWidth : treeX + treeWidth + gap;
  const float top = gap + paint.Top();
  // Rows that fit between the views above and below, so the last row and the footer's message
  // are never cut off or drawn under the help line.
  const int rowsRoom =
      std::max(4, static_cast<int>((height_ - paint.Bottom() - top - 8) / line) - 1);
  treeAt_.clear();
  fieldsAt_.clear();

  // The tree, scrolled to keep the selection in view.
  const auto rows = EntityTree(world);
  Entity* selected = Selected(world);
  int chosen = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].entity.TryGet() == selected) chosen = static_cast<int>(i);
  }
  const int treeRows = std::min(rowsRoom, 40);
  if (chosen < treeScroll_ || chosen >= treeScroll_ + treeRows) treeScroll_ = chosen - treeRows / 2;
  treeScroll_ = std::clamp(treeScroll_, 0, std::max(0, static_cast<int>(rows.size()) - treeRows));
  const int first = treeScroll_;
  const int shown = std::min(treeRows, static_cast<int>(rows.size()) - first);
  treeX_ = treeX;
  treeW_ = treeWidth;
  treeTop_ = top;
  treeBottom_ = top + line * static_cast<float>(shown + 1) + 8;
  paint.Panel(treeX, top, treeWidth, treeBottom_ - top, kInspectorPanel);
  paint.Text(treeX + 6, top + 3,
             "Entities " + std::to_string(rows.size()) + "  (PageUp/PageDown, /)",
             kInspectorHeading);
  for (int i = 0; i < shown; ++i) {
    const EntityRow& row = rows[static_cast<size_t>(first + i)];
    const Entity* e = row.entity.TryGet();
    if (!e) continue;
    const float y = top + 3 + line * static_cast<float>(i + 1);
    treeAt_.push_back({y, row.entity});
    if (first + i == chosen) paint.Panel(treeX + 2, y, treeWidth - 4, line, kInspectorChosen);
    const std::string label = std::string(static_cast<size_t>(row.depth) * 2, ' ') +
                              (e->ActiveSelf() ? "" : "(off) ") + e->Name();
    paint.Text(treeX + 6, y, label, e->ActiveInHierarchy() ? Color::White() : kInspectorDim);
  }
  if (dragging_) {
    if (const Entity* moving = dragged_.TryGet()) {
      paint.Panel(treeX, treeBottom_ + 2, treeWidth, line + 4, kInspectorDrop);
      paint.Text(treeX + 6, treeBottom_ + 4, moving->Name() + ": drop on its new parent",
                 Color::White());
    }
  }

  // The selected entity's components and fields.
  fieldsX_ = fieldsX;
  fieldsW_ = fieldsWidth;
  fieldsTop_ = top;
  fieldsBottom_ = top;
  if (!selected) return;
  const auto fields = Fields(world);
  ChosenRow(world);
  const int at = std::max(0, ChosenIndex(fields));
  // The footer: what typing does, or the last edit's problem in as many lines as it takes.
  std::vector<std::string> footer;
  Color footerColor = Color::White();
  if (editing_ && typing_ == Typing::Entity) {
    footer.push_back("find an entity: " + editText_ + "_");
  } else if (editing_ && typing_ == Typing::Field) {
    footer.push_back("find a field: " + editText_ + "_");
  } else if (editing_) {
    footer.push_back("typing: Return sets, Escape leaves");
    footerColor = kInspectorDim;
  } else if (!problem_.empty()) {
    footer = WrappedLines(problem_, static_cast<size_t>((fieldsWidth - 12) / 8));
    footerColor = kInspectorProblem;
  }
  const int fieldRows = std::max(1, std::min(44, rowsRoom - static_cast<int>(footer.size())));
  const int firstField =
      std::clamp(at - fieldRows / 2, 0, std::max(0, static_cast<int>(fields.size()) - fieldRows));
  const int shownFields = std::min(fieldRows, static_cast<int>(fields.size()) - firstField);
  fieldsBottom_ =
      top + line * static_cast<float>(shownFields + 1 + static_cast<int>(footer.size())) + 8;
  paint.Panel(fieldsX, top, fieldsWidth, fieldsBottom_ - top, kInspectorPanel);
  paint.Text(fieldsX + 6, top + 3, selected->Path() + "  (Home/End, Return, Tab)",
             kInspectorHeading);
  const float valueX = fieldsX + (docked_ ? 200 : 230);
  const size_t valueRoom = static_cast<size_t>((fieldsX + fieldsWidth - valueX) / 8);
  for (int i = 0; i < shownFields; ++i) {
    const FieldRow& row = fields[static_cast<size_t>(firstField + i)];
    Component* c = row.component.TryGet();
    if (!c) continue;
    const float y = top + 3 + line * static_cast<float>(i + 1);
    fieldsAt_.push_back({y, row.component, row.path, row.type == nullptr});
    const bool isChosen = firstField + i == at;
    if (isChosen) paint.Panel(fieldsX + 2, y, fieldsWidth - 4, line, kInspectorChosen);
    if (!row.type) {
      paint.Text(fieldsX + 6, y,
                 std::string(row.open ? "- " : "+ ") + c->Type().name +
                     (c->Enabled() ? "" : " (disabled)"),
                 kInspectorHeading);
      continue;
    }
    void* where = nullptr;
    FindFieldValue(*c, row.path, where);
    std::string value = !where      ? "?"
                        : row.open  ? ""
                        : row.opens ? FoldedValueText(*row.type, where, valueRoom)
                                    : FieldValueText(*row.type, where, valueRoom);
    if (isChosen && editing_ && typing_ == Typing::Value) value = editText_ + "_";
    const bool editable =
        editor_ ? row.designer
                : IsEditableKind(row.type->kind) || ShortPartsOf(*row.type, where).form;
    const Color color = editable ? Color::White() : kInspectorDim;
    const std::string fold = row.opens ? (row.open ? "- " : "+ ") : "  ";
    paint.Text(fieldsX + 6 + 12 * static_cast<float>(row.depth), y,
               fold + row.label + (row.designer ? "" : "*"), color);
    paint.Text(valueX, y, value, color);
  }
  for (size_t i = 0; i < footer.size(); ++i) {
    const float y = top + 3 + line * static_cast<float>(shownFields + 1 + static_cast<int>(i));
    paint.Text(fieldsX + 6, y, footer[i], footerColor);
  }
}

}  // namespace Velmora

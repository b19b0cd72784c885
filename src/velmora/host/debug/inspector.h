#pragma once
// The inspector: the entity tree of the loaded scenes and, for the selected entity, its components
// with their reflected fields, read live every frame. Records and lists are folded to one row until
// opened. Over a running game it edits numbers, flags, texts, enums, vectors and colours in place;
// in the scene editor its edits go to the editor instead (InspectorEditor), which takes every kind
// into the scene file. It reads and writes fields only through the reflection descriptions.
//
// Keys (while it shows): PageUp / PageDown choose the entity (ten at a time with Shift), Home / End
// the row; Return toggles a flag, starts typing a value, or opens and folds a record, a list or a
// component (Shift+Return always opens and folds); while typing, Return sets the value, Escape
// leaves it as it was and Backspace takes back a letter. KeypadPlus / KeypadMinus step a number or
// an enum. Slash finds an entity by part of its name, Tab a field; Return then chooses the next
// match. In the editor Insert adds an item to a list, Backspace takes out a list's item or a
// component, and Return on a reference waits for an entity or asset to be picked.
#include <optional>
#include <string>
#include <vector>

#include "velmora/host/debug/inspector_rows.h"
#include "velmora/host/math/types.h"

namespace Velmora {

class Input;
class OverlayPainter;

// Where the inspector's edits go in the scene editor. Each returns false with `problem` set when
// the change is refused (the inspector shows it).
class InspectorEditor {
 public:
  virtual ~InspectorEditor() = default;
  // The value at `path` (a field path, "_Drops[0]._Count") to a JSON value in the file's form.
  virtual bool SetValue(Component& component, const std::string& path, const std::string& json,
                        std::string& problem) = 0;
  virtual bool InsertItem(Component& component, const std::string& list, size_t index,
                          const std::string& json, std::string& problem) = 0;
  virtual bool RemoveItem(Component& component, const std::string& list, size_t index,
                          std::string& problem) = 0;
  virtual bool RemoveComponent(Component& component, std::string& problem) = 0;
  // A tree row dropped on another (or on the tree's heading: `parent` null, a root).
  virtual bool Reparent(Entity& entity, Entity* parent, std::string& problem) = 0;
  // A reference to pick: an entity (in the view or the tree) or, for an asset, from a list.
  virtual void PickReference(Component& component, const std::string& path,
                             const ValueType& type) = 0;
  // The inspector chose another entity (keys, a click in the tree).
  virtual void EntityChosen(Entity& entity) = 0;
  // The value as the file form of it reads, for typing over (a list, a record, listeners).
  virtual std::string ValueText(Component& component, const std::string& path) = 0;
};

class Inspector {
 public:
  using EntityRow = InspectorEntityRow;
  using FieldRow = InspectorFieldRow;

  static std::vector<EntityRow> EntityTree(World& world) { return InspectorEntityTree(world); }

  // The entity shown; the first of the tree when none was chosen or it is gone.
  Entity* Selected(World& world);
  void Select(Entity& entity);
  void MoveSelection(World& world, int by);
  // Chooses the next entity after the selection (round the tree) whose name holds `text`, in any
  // case; false when none does.
  bool FindEntity(World& world, const std::string& text);
  // The selected entity's rows, in order.
  std::vector<FieldRow> Fields(World& world);
  // The chosen row's field (null for a component's heading or a list's item).
  const FieldInfo* SelectedField(World& world, Component** owner = nullptr, void** where = nullptr);
  // The chosen row, or null.
  std::optional<FieldRow> ChosenRow(World& world);
  void MoveField(World& world, int by);
  // Chooses the row at that path ("_Lives", "_Drop._Count", "_Points[1]") in the selected
  // entity's component of that type, opening the records and lists on the way.
  bool SelectField(World& world, const std::string& component, const std::string& field);
  // Opens or folds the chosen record, list or component.
  bool ToggleOpen(World& world);
  // Chooses the next row after the chosen one whose name holds `text` (in any case), opening
  // what it lies in; false when none does.
  bool FindField(World& world, const std::string& text);

  // Edits of the chosen row. Step: +1 / -1 for numbers (by 1, or a tenth for fractions), the next
  // or previous name of an enum, a flag toggled.
  bool Step(World& world, int direction);
  bool SetText(World& world, const std::string& text);
  bool Editing() const { return editing_; }
  const std::string& EditText() const { return editText_; }
  // The last edit's problem ("" after one that worked); a message the editor passes on.
  const std::string& Problem() const { return problem_; }
  void SetProblem(std::string problem) { problem_ = std::move(problem); }

  // Edits go to `editor` from now on (null: to the live fields again).
  void EditThrough(InspectorEditor* editor) { editor_ = editor; }
  // The editor's layout: the tree along the left edge, the fields along the right one.
  void SetDocked(bool docked) { docked_ = docked; }

  // The chosen row by the place of its component on the entity and its path: what survives the
  // entity being built again.
  struct Place {
    size_t component = 0;
    std::string path;
  };
  std::optional<Place> ChosenPlace(World& world);
  void Choose(World& world, const Place& place);

  // The keys above, from this frame's input; the keys it acts on are taken from the input, so
  // an Escape or a letter typed into a field never reaches the game.
  void HandleKeys(World& world, Input& input);
  // Clicks on rows, the wheel over them, and in the editor a tree row dragged onto another.
  // True while the pointer is over a panel (the view then leaves the mouse alone).
  bool HandleMouse(World& world, const Input& input);
  bool Covers(Vector2 screen) const;
  void Draw(World& world, OverlayPainter& paint);

 private:
  int ChosenIndex(const std::vector<FieldRow>& rows) const;
  void ChooseRow(const FieldRow& row);
  bool Activate(World& world);
  bool Send(Component& component, const std::string& path, const std::string& json);
  bool Open(World& world, const std::string& component, const std::string& path);

  Handle<Entity> selected_;
  Handle<Component> fieldComponent_;
  std::string fieldPath_;
  bool fieldIsHeading_ = false;
  InspectorOpenSet open_;
  bool editing_ = false;
  enum class Typing { Value, Entity, Field } typing_ = Typing::Value;
  std::string editText_;
  std::string problem_;
  InspectorEditor* editor_ = nullptr;
  bool docked_ = false;

  // Where the last frame drew its rows (y from the top), for the mouse.
  struct TreeRowAt {
    float top;
    Handle<Entity> entity;
  };
  struct FieldRowAt {
    float top;
    Handle<Component> component;
    std::string path;
    bool heading;
  };
  std::vector<TreeRowAt> treeAt_;
  std::vector<FieldRowAt> fieldsAt_;
  float line_ = 17, height_ = 720;
  float treeX_ = 0, treeW_ = 0, treeTop_ = 0, treeBottom_ = 0;
  float fieldsX_ = 0, fieldsW_ = 0, fieldsTop_ = 0, fieldsBottom_ = 0;
  int treeScroll_ = 0;
  Handle<Entity> dragged_;
  Vector2 pressedAt_{0, 0};
  bool dragging_ = false;
};

}  // namespace Velmora

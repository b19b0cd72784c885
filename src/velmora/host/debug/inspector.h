#pragma once
// The inspector: the entity tree of the loaded scenes and, for the selected entity, its components
// with their reflected fields, read live every frame. Numbers, flags, texts and enums can be edited
// while the game runs. It reads and writes fields only through the reflection descriptions.
//
// Keys (while it shows): PageUp / PageDown choose the entity (ten at a time with Shift), Home / End
// the field; Return toggles
// a flag or starts typing a new value (Return sets it, Escape leaves it, Backspace takes back a
// letter); KeypadPlus / KeypadMinus step a number or an enum. Slash finds an entity: type part of
// its name, Return chooses the next entity whose name holds it.
#include <string>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/reflection/type_info.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class Input;
class OverlayPainter;
class World;

class Inspector {
 public:
  struct EntityRow {
    Handle<Entity> entity;
    int depth = 0;
    std::string scene;
  };
  struct FieldRow {
    Handle<Component> component;
    const FieldInfo* field = nullptr;  // null: the component's heading
    std::string path;                  // "Health" or, inside a record, "Health.FloatValue"
    int depth = 0;                     // records' fields are listed under them
  };
  // How deep records inside records are opened.
  static constexpr int kRecordDepth = 3;

  // Depth-first over every loaded scene (and the scene that outlives loads), roots in order.
  static std::vector<EntityRow> EntityTree(World& world);

  // The entity shown; the first of the tree when none was chosen or it is gone.
  Entity* Selected(World& world);
  void Select(Entity& entity);
  void MoveSelection(World& world, int by);
  // Chooses the next entity after the selection (round the tree) whose name holds `text`, in any
  // case; false when none does.
  bool FindEntity(World& world, const std::string& text);
  // The selected entity's components and their fields, in order.
  std::vector<FieldRow> Fields(World& world);
  const FieldInfo* SelectedField(World& world, Component** owner = nullptr, void** where = nullptr);
  void MoveField(World& world, int by);
  // Chooses the field at that path ("_Lives", "Health.FloatValue") in the selected entity's
  // component of that type.
  bool SelectField(World& world, const std::string& component, const std::string& field);

  // Edits of the selected field. Step: +1 / -1 for numbers (by 1, or a tenth for fractions),
  // the next or previous name of an enum, a flag toggled.
  bool Step(World& world, int direction);
  bool SetText(World& world, const std::string& text);
  bool Editing() const { return editing_; }
  const std::string& EditText() const { return editText_; }
  // The last edit's problem ("" after one that worked).
  const std::string& Problem() const { return problem_; }

  // The keys above, from this frame's input.
  void HandleKeys(World& world, const Input& input);
  void Draw(World& world, OverlayPainter& paint);

 private:
  int FieldIndex(const std::vector<FieldRow>& rows) const;

  Handle<Entity> selected_;
  Handle<Component> fieldComponent_;
  std::string fieldPath_;
  bool editing_ = false;
  bool searching_ = false;  // typing a name to find, not a value
  std::string editText_;
  std::string problem_;
};

}  // namespace Velmora

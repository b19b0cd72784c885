#pragma once
// The scene editor in the player's window: a world service of the world the editor builds from
// the scene file. The world stands still; a free camera of its own looks at it (orbit, pan and zoom
// in 3D; pan and zoom in 2D), over the debug views the player has. Entities are picked in the view
// or the inspector's tree, moved, turned and scaled with handles along their axes (snapped to a
// grid and to angles), and every field the inspector shows is edited through it; each change goes
// through SceneEditor, so undo, redo and saving cover all of them.
//
//   mouse       left: pick (Shift adds or takes out), drag a handle; right: orbit (2D: pan);
//               middle or Shift+right: pan; wheel: zoom
//   W E R       move, turn, scale handles        G  snapping on or off (Ctrl while dragging: the
//   F           frame the selection                 other way)
//   U           the interface on or off (off at first: it covers the scene)
//   arrows      nudge by one grid step            N  a new entity   T  a template   C  a component
//   Ctrl+Z, Ctrl+Y (Ctrl+Shift+Z)  undo, redo     Ctrl+S  save      Ctrl+D  duplicate
//   Delete      delete the selection              Escape  stop what is going on (never quits)
//   F5          take the file in again from disk   Ctrl+R  take in what a quit kept unsaved
//   F10         play the scene as edited, and come back (the player does that)
//
// The game folder's files are looked at twice a second: a change to the scene file comes in as a
// step (undo puts the editor's text back), a change to a template builds the scene again. An
// editor closed with unsaved changes keeps them beside the file (SceneEditor::RecoveryPath).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velmora/host/debug/inspector.h"
#include "velmora/host/debug/overlay_painter.h"
#include "velmora/host/editor/scene_editor.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class Camera;
class DrawList;
class Input;
class LiveReload;

class EditView : public WorldService, public InspectorEditor {
 public:
  explicit EditView(World& world);
  ~EditView() override;

  // Before the debug tools: an open palette takes every key from the inspector; while the
  // inspector is typing, the editor leaves the keys to it.
  int Priority() const override { return -95; }
  void BeginFrame() override;

  // Opens the scene file: builds this world from it, paused, and looks at it the way the scene's
  // main camera does. Throws a Fault when the file cannot be read or loaded.
  void Open(std::shared_ptr<SceneFiles> files, const std::string& scene, const std::string& file);
  bool IsOpen() const { return editor_ != nullptr; }
  SceneEditor& Editor() { return *editor_; }

  enum class Tool { Move, Turn, Scale };
  Tool tool = Tool::Move;
  bool snap = true;
  static constexpr float kGrid = 0.5f, kAngle = 15, kScaleStep = 0.1f;

  // A line under the view: what the last change did, or why it was refused.
  void Say(std::string message, bool problem = false);
  // The drawing over the frame (grid, outlines, handles, palette, status): the renderer's overlay
  // pass, under the inspector's panels.
  void DrawInto(DrawList& list, int width, int height, bool palette);
  void Draw(OverlayPainter& paint);
  void DrawPalette(OverlayPainter& paint);

  // InspectorEditor: the inspector's edits, into the file.
  bool SetValue(Component& component, const std::string& path, const std::string& json,
                std::string& problem) override;
  bool InsertItem(Component& component, const std::string& list, size_t index,
                  const std::string& json, std::string& problem) override;
  bool RemoveItem(Component& component, const std::string& list, size_t index,
                  std::string& problem) override;
  bool RemoveComponent(Component& component, std::string& problem) override;
  bool Reparent(Entity& entity, Entity* parent, std::string& problem) override;
  void PickReference(Component& component, const std::string& path, const ValueType& type) override;
  void EntityChosen(Entity& entity) override;
  std::string ValueText(Component& component, const std::string& path) override;

 private:
  struct Drag;
  struct Palette;
  struct Pick;

  template <class Change>
  bool Try(Change&& change, std::string* problem = nullptr);
  void SyncInspector();
  void UpdateCamera();
  void LookLikeTheScene();
  void HandleKeys(Input& input);
  void HandleMouse(Input& input);
  void HandlePalette(Input& input);
  void OpenPalette(int kind);
  void Choose(const std::string& item);
  Entity* PickAt(Vector2 screen) const;
  void Frame();
  Vector3 Pivot();
  float HandleLength(Vector3 pivot) const;
  int HandleAt(Vector2 screen, Vector3 pivot) const;
  void StartDrag(int axis, Vector2 screen);
  void UpdateDrag(Vector2 screen, bool invertSnap);
  void EndDrag(bool keep);
  std::optional<Vector2> OnScreen(Vector3 world) const;
  std::vector<EntityPath> Selected() const;
  Component* ComponentAt(const EntityPath& path, size_t index);
  // The component's entity's place in the file, or why it has none.
  std::optional<EntityPath> PlaceOf(const Component& component, std::string& problem);
  size_t IndexOf(const Component& component) const;

  void Watch();

  std::shared_ptr<SceneFiles> files_;
  std::unique_ptr<LiveReload> watch_;
  std::unique_ptr<SceneEditor> editor_;
  Handle<Camera> camera_;
  bool is2D_ = false;
  bool interfaceSet_ = false;
  Vector3 pivot_{0, 0, 0};
  float yaw_ = 0, pitch_ = 30, distance_ = 15, orthoSize_ = 5;
  Vector2 lastMouse_{0, 0};
  Vector2 pressedAt_{0, 0};
  bool pressedInView_ = false;
  std::unique_ptr<Drag> drag_;
  std::unique_ptr<Palette> palette_;
  std::unique_ptr<Pick> pick_;
  size_t builds_ = 0;
  std::vector<EntityPath> shownSelection_;
  std::optional<Inspector::Place> place_;
  TextCache text_;
  // Where the palette's rows were drawn (from the top), for clicks.
  std::vector<std::pair<float, int>> paletteRows_;
  float paletteX_ = 0, paletteW_ = 0, paletteLine_ = 17;
  std::string message_;
  bool messageIsProblem_ = false;
  double messageUntil_ = 0;
};

}  // namespace Velmora

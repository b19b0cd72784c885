#include "velmora/host/editor/edit_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "velmora/host/camera/camera.h"
#include "velmora/host/camera/camera_list.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/debug/debug_tools.h"
#include "velmora/host/debug/live_reload.h"
#include "velmora/host/debug/overlay_painter.h"
#include "velmora/host/files/json_text.h"
#include "velmora/host/files/json_value_reader.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/field_path.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/render/render_component.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/render/sorting_layers.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {
namespace {

const Color kAxisColors[3] = {
    {0.95f, 0.3f, 0.3f, 1}, {0.35f, 0.9f, 0.35f, 1}, {0.35f, 0.55f, 1, 1}};
const Color kHandleHot{1, 0.9f, 0.25f, 1};
const Color kSelectionOutline{1, 0.8f, 0.2f, 0.95f};
const Color kOtherSelected{1, 0.6f, 0.2f, 0.7f};
const Color kGridLine{0.8f, 0.85f, 0.9f, 0.12f};
const Color kEditPanel{0, 0, 0, 0.75f};
const Color kEditProblem{1, 0.45f, 0.4f, 1};
const Color kEditGood{0.55f, 1, 0.6f, 1};
const Color kEditChosen{0.25f, 0.45f, 0.9f, 0.85f};
constexpr float kHandlePixels = 90;
constexpr int kFreeHandle = 3;
constexpr double kMessageSeconds = 6;

const Vector3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Held, or pressed or let go in this frame: a shortcut typed fast comes in one or two frames, the
// modifier's release with its key.
bool Modifier(const Input& input, KeyCode left, KeyCode right) {
  for (KeyCode key : {left, right}) {
    if (input.GetKey(key) || input.GetKeyDown(key) || input.GetKeyUp(key)) return true;
  }
  return false;
}
bool Ctrl(const Input& input) {
  return Modifier(input, KeyCode::LeftControl, KeyCode::RightControl);
}
bool Shift(const Input& input) { return Modifier(input, KeyCode::LeftShift, KeyCode::RightShift); }

float SnapTo(float value, float step) { return std::round(value / step) * step; }

// The distance along a ray to a box, or a negative number when it misses (or starts inside).
float RayBox(const Ray& ray, const Bounds& box) {
  float near = 0, far = 1e30f;
  const Vector3 lo = box.Min(), hi = box.Max();
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ray.direction[i]) < 1e-8f) {
      if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return -1;
      continue;
    }
    float a = (lo[i] - ray.origin[i]) / ray.direction[i];
    float b = (hi[i] - ray.origin[i]) / ray.direction[i];
    if (a > b) std::swap(a, b);
    near = std::max(near, a);
    far = std::min(far, b);
    if (near > far) return -1;
  }
  return box.Contains(ray.origin) ? -1 : near;
}

// Where along an axis line (through `point`) the ray comes nearest.
float NearestOnAxis(const Ray& ray, Vector3 point, Vector3 axis) {
  const Vector3 w = point - ray.origin;
  const float b = glm::dot(axis, ray.direction);
  const float d = glm::dot(axis, w), e = glm::dot(ray.direction, w);
  const float denom = 1 - b * b;
  if (std::abs(denom) < 1e-6f) return 0;
  return (b * e - d) / denom;
}

std::optional<Vector3> OnPlane(const Ray& ray, Vector3 point, Vector3 normal) {
  const float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < 1e-6f) return std::nullopt;
  const float s = glm::dot(point - ray.origin, normal) / facing;
  if (s < 0) return std::nullopt;
  return ray.GetPoint(s);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float length = glm::dot(ab, ab);
  const float t = length > 0 ? std::clamp(glm::dot(p - a, ab) / length, 0.f, 1.f) : 0.f;
  return glm::length(p - (a + ab * t));
}

bool BoundsOf(const Entity& entity, Bounds& out) {
  bool any = false;
  const std::function<void(const Entity&)> visit = [&](const Entity& e) {
    if (!e.ActiveInHierarchy()) return;
    for (size_t i = 0; i < e.ComponentCount(); ++i) {
      const auto* r = dynamic_cast<const RenderComponent*>(&e.ComponentAt(i));
      Bounds b;
      if (!r || !r->Enabled() || !r->WorldBounds(b)) continue;
      if (!any) {
        out = b;
        any = true;
      } else {
        out.Encapsulate(b.Min());
        out.Encapsulate(b.Max());
      }
    }
    for (size_t i = 0; i < e.ChildCount(); ++i) visit(e.Child(i));
  };
  visit(entity);
  return any;
}

void DrawEditView(World& world, DrawList& list, int width, int height) {
  auto* view = world.FindService<EditView>();
  if (view && view->IsOpen()) view->DrawInto(list, width, height, false);
}

void DrawEditPalette(World& world, DrawList& list, int width, int height) {
  auto* view = world.FindService<EditView>();
  if (view && view->IsOpen()) view->DrawInto(list, width, height, true);
}

// The view under the debug tools' panels (100) and over the interface (0); a palette over all.
[[maybe_unused]] const bool kEditViewDrawn = (Renderer::AddOverlayPass(90, &DrawEditView), true);
[[maybe_unused]] const bool kEditPaletteDrawn =
    (Renderer::AddOverlayPass(110, &DrawEditPalette), true);

}  // namespace

struct EditView::Drag {
  int axis = 0;  // 0..2 a world axis, kFreeHandle the centre
  Tool tool = Tool::Move;
  Vector3 pivot{0, 0, 0};
  Vector2 startScreen{0, 0};
  Vector3 startPoint{0, 0, 0};
  float startAlong = 0;
  struct Held {
    EntityPath path;
    Handle<Entity> entity;
    Vector3 position, scale, worldPosition;
    Quaternion rotation, worldRotation;
  };
  std::vector<Held> held;
  bool moved = false;
};

struct EditView::Palette {
  enum Kind { Templates, Components, Assets } kind = Templates;
  std::string title;
  std::vector<std::string> items;
  std::string filter;
  int chosen = 0;
  // For an asset reference: where it goes.
  EntityPath path;
  size_t component = 0;
  std::string field;

  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    std::string wanted = filter;
    for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& item : items) {
      std::string lower = item;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower.find(wanted) != std::string::npos) shown.push_back(item);
    }
    return shown;
  }
};

struct EditView::Pick {
  EntityPath path;
  size_t component = 0;
  std::string field;
};

EditView::EditView(World& world) : WorldService(world) {}
EditView::~EditView() {
  if (auto* list = GetWorld().FindService<CameraList>()) list->SetViewOverride(nullptr);
  if (!editor_) return;
  // Nothing is lost by closing the window: the unsaved text waits beside the file.
  try {
    if (editor_->KeepUnsaved()) {
      GetWorld().GetLog().Warning(
          editor_->ScenePath() + " was not saved: its changes are kept in " +
          editor_->RecoveryPath() + " (Ctrl+R in the editor takes them in)");
    }
  } catch (const Fault& fault) {
    GetWorld().GetLog().Error(std::string("unsaved changes lost: ") + fault.what());
  }
}

void EditView::Open(std::shared_ptr<SceneFiles> files, const std::string& scene,
                    const std::string& file) {
  World& world = GetWorld();
  files_ = std::move(files);
  editor_ = std::make_unique<SceneEditor>(world, files_, scene, file);
  editor_->Open();
  watch_ = std::make_unique<LiveReload>(world, files_->Folder(), files_);
  // The view's own camera lives with the templates: no hooks, never found, never saved.
  Entity& eye = world.CreateEntityIn(world.TemplateStore(), "Editor view");
  camera_ = Handle<Camera>(&eye.AddComponent<Camera>());
  world.GetService<CameraList>().SetViewOverride(camera_.TryGet());
  LookLikeTheScene();
  auto& tools = world.GetService<DebugTools>();
  tools.SetEditing(true);
  tools.showInspector = true;
  tools.GetInspector().SetDocked(true);
  tools.GetInspector().EditThrough(this);
  builds_ = 0;
  SyncInspector();
  Say("editing " + file + ": F1 for the keys, F10 plays it" +
      (Storage::Exists(editor_->RecoveryPath())
           ? "; a quit left changes unsaved: Ctrl+R takes them in"
           : ""));
}

void EditView::Watch() {
  if (!watch_->FilesChanged()) return;
  // Templates may have changed: read afresh at the next build.
  files_->ForgetTemplates();
  try {
    if (editor_->TakeFileFromDisk()) {
      Say(editor_->ScenePath() + " changed on disk: taken in (Ctrl+Z puts the editor's text back)");
    } else if (const std::string error = editor_->Rebuild(); !error.empty()) {
      Say(error, true);
    }
  } catch (const Fault& fault) {
    Say(fault.what(), true);
  }
  SyncInspector();
}

void EditView::Say(std::string message, bool problem) {
  message_ = std::move(message);
  messageIsProblem_ = problem;
  messageUntil_ = GetWorld().GetTime().UnscaledTimeSinceStart() + kMessageSeconds;
}

// ---- Changes

template <class Change>
bool EditView::Try(Change&& change, std::string* problem) {
  auto& inspector = GetWorld().GetService<DebugTools>().GetInspector();
  if (auto place = inspector.ChosenPlace(GetWorld())) place_ = place;
  try {
    change();
  } catch (const Fault& fault) {
    // The file's own name leads every message of the editor: shorter without it.
    std::string why = fault.what();
    const std::string prefix = editor_->ScenePath() + ": ";
    if (why.rfind(prefix, 0) == 0) why = why.substr(prefix.size());
    if (problem) *problem = why;
    Say(why, true);
    SyncInspector();
    return false;
  }
  SyncInspector();
  return true;
}

std::vector<EntityPath> EditView::Selected() const { return editor_->Selection(); }

size_t EditView::IndexOf(const Component& component) const {
  const Entity& e = component.GetEntity();
  for (size_t i = 0; i < e.ComponentCount(); ++i) {
    if (&e.ComponentAt(i) == &component) return i;
  }
  return 0;
}

Component* EditView::ComponentAt(const EntityPath& path, size_t index) {
  Entity* e = editor_->LiveEntity(path);
  return e && index < e->ComponentCount() ? &e->ComponentAt(index) : nullptr;
}

void EditView::SyncInspector() {
  editor_->Refresh();
  World& world = GetWorld();
  Inspector& inspector = world.GetService<DebugTools>().GetInspector();
  const std::vector<EntityPath> selection = Selected();
  if (editor_->BuildCount() == builds_ && selection == shownSelection_) return;
  const bool rebuilt = editor_->BuildCount() != builds_;
  builds_ = editor_->BuildCount();
  shownSelection_ = selection;
  Entity* primary = selection.empty() ? nullptr : editor_->LiveEntity(selection.front());
  if (!primary) return;
  inspector.Select(*primary);
  if (rebuilt && place_) inspector.Choose(world, *place_);
}

std::optional<EntityPath> EditView::PlaceOf(const Component& component, std::string& problem) {
  auto where = editor_->PathOf(component.GetEntity());
  if (!where) problem = "part of a template copy: its place in the file is its copy's";
  return where;
}

bool EditView::SetValue(Component& component, const std::string& path, const std::string& json,
                        std::string& problem) {
  const auto where = PlaceOf(component, problem);
  const size_t index = IndexOf(component);
  return where && Try([&] { editor_->SetField(*where, index, path, json); }, &problem);
}

bool EditView::InsertItem(Component& component, const std::string& list, size_t index,
                          const std::string& json, std::string& problem) {
  const auto where = PlaceOf(component, problem);
  if (!where) return false;
  const size_t at = IndexOf(component);
  // A new item as a new value of its type reads: a record's defaults, zero, nothing.
  std::string item = json;
  if (item.empty()) {
    void* value = nullptr;
    const ValueType* type = FindFieldValue(component, list, value);
    switch (type && type->element ? type->element()->kind : ValueKind::Record) {
      case ValueKind::Bool:
        item = "false";
        break;
      case ValueKind::Int:
      case ValueKind::Float:
      case ValueKind::Double:
      case ValueKind::Enum:
        item = "0";
        break;
      case ValueKind::String:
        item = "\"\"";
        break;
      case ValueKind::Vector2:
        item = "[0, 0]";
        break;
      case ValueKind::Vector3:
        item = "[0, 0, 0]";
        break;
      case ValueKind::Vector4:
      case ValueKind::Quaternion:
        item = "[0, 0, 0, 1]";
        break;
      case ValueKind::Color:
        item = "[1, 1, 1, 1]";
        break;
      case ValueKind::EntityRef:
      case ValueKind::ComponentRef:
      case ValueKind::AssetRef:
        item = "null";
        break;
      default:
        item = "{}";
    }
  }
  return Try([&] { editor_->InsertListItem(*where, at, list, index, item); }, &problem);
}

bool EditView::RemoveItem(Component& component, const std::string& list, size_t index,
                          std::string& problem) {
  const auto where = PlaceOf(component, problem);
  const size_t at = IndexOf(component);
  return where && Try([&] { editor_->RemoveListItem(*where, at, list, index); }, &problem);
}

bool EditView::RemoveComponent(Component& component, std::string& problem) {
  const auto where = PlaceOf(component, problem);
  if (!where) return false;
  const size_t at = IndexOf(component);
  const std::string name = component.Type().name;
  const bool done = Try([&] { editor_->RemoveComponent(*where, at); }, &problem);
  if (done) Say("took out the " + name);
  return done;
}

bool EditView::Reparent(Entity& entity, Entity* parent, std::string& problem) {
  const auto path = editor_->PathOf(entity);
  const auto under = parent ? editor_->PathOf(*parent) : std::optional<EntityPath>(EntityPath{});
  if (!path || !under) {
    problem = "only entities of the file itself move in the tree";
    return false;
  }
  const std::string name = entity.Name();
  const std::string parentName = parent ? parent->Name() : "";
  const bool done = Try([&] { editor_->Reparent(*path, *under); }, &problem);
  if (done)
    Say(name + (parentName.empty() ? " is a root now" : " is under " + parentName + " now"));
  return done;
}

void EditView::PickReference(Component& component, const std::string& path, const ValueType& type) {
  const auto where = editor_->PathOf(component.GetEntity());
  if (!where) {
    Say("part of a template copy: its place in the file is its copy's", true);
    return;
  }
  if (type.kind == ValueKind::AssetRef) {
    palette_ = std::make_unique<Palette>();
    palette_->kind = Palette::Assets;
    const std::string wanted = ShortTypeName(type.refTargetName);
    palette_->title = path + ": a " + wanted + " (type to find, or a path)";
    palette_->items.push_back("(none)");
    for (const std::string& file : editor_->AssetFiles(wanted)) palette_->items.push_back(file);
    palette_->path = *where;
    palette_->component = IndexOf(component);
    palette_->field = path;
    return;
  }
  pick_ = std::make_unique<Pick>(Pick{*where, IndexOf(component), path});
  Say("pick an entity for " + path + " in the view or the tree (Delete: none, Escape: leave)");
}

void EditView::EntityChosen(Entity& entity) {
  if (pick_) {
    const Pick pick = *pick_;
    pick_.reset();
    const auto target = editor_->PathOf(entity);
    if (!target) {
      Say(entity.Name() + " is part of a template copy: pick the copy", true);
      return;
    }
    // The change builds the world again: the entity picked is gone after it.
    const std::string name = entity.Name();
    const std::vector<EntityPath> selection = Selected();
    if (Try([&] { editor_->SetReference(pick.path, pick.component, pick.field, *target); })) {
      editor_->Select(selection);
      Say(pick.field + " now refers to " + name);
      SyncInspector();
    }
    return;
  }
  if (auto path = editor_->PathOf(entity, true)) editor_->Select({*path});
  shownSelection_ = Selected();  // the inspector chose it: it shows it already
}

std::string EditView::ValueText(Component& component, const std::string& path) {
  try {
    return editor_->ValueJson(component, path);
  } catch (const Fault&) {
    return "";
  }
}

// ---- The camera

void EditView::LookLikeTheScene() {
  Camera* view = camera_.TryGet();
  Camera* scene = Camera::Main(GetWorld());
  if (!view) return;
  // A scene that draws meshes is seen in 3D, whatever its own camera does (the rpg's looks down
  // orthographically from the rig it follows the hero with); one of sprites alone in 2D.
  bool meshes = false;
  GetWorld().ForEachEntity(
      [&](Entity& e) { meshes = meshes || e.GetComponent<MeshRenderer>() != nullptr; }, true);
  is2D_ = !meshes && scene && scene->_Orthographic;
  view->_Orthographic = is2D_;
  if (scene) {
    view->_BackgroundColor = scene->_BackgroundColor;
    view->_FieldOfView = scene->_Orthographic ? 50 : scene->_FieldOfView;
    view->_CullingMask = scene->_CullingMask;
  }
  if (scene && is2D_) {
    pivot_ = scene->GetTransform().Position();
    orthoSize_ = scene->_OrthographicSize;
  } else {
    // Where the scene's camera looks, when it looks down on something; else (a camera that a rig
    // places only once the game runs) over everything the scene draws.
    const Vector3 forward = scene ? scene->GetTransform().Forward() : Vector3(0, 0, 1);
    const Vector3 from = scene ? scene->GetTransform().Position() : Vector3(0);
    if (forward.y < -0.25f && from.y > 0.5f) {
      const float along = std::clamp(-from.y / forward.y, 2.f, 300.f);
      pivot_ = from + forward * along;
      distance_ = along;
      pitch_ = glm::degrees(std::asin(std::clamp(-forward.y, -1.f, 1.f)));
      yaw_ = glm::degrees(std::atan2(forward.x, forward.z));
    } else {
      Bounds all;
      bool any = false;
      for (size_t i = 0; i < GetWorld().ActiveScene().RootCount(); ++i) {
        Bounds b;
        if (!BoundsOf(GetWorld().ActiveScene().RootAt(i), b)) continue;
        if (!any) {
          all = b;
          any = true;
        } else {
          all.Encapsulate(b.Min());
          all.Encapsulate(b.Max());
        }
      }
      pivot_ = any ? Vector3(all.center.x, 0, all.center.z) : Vector3(0);
      distance_ = any ? std::clamp(std::max(all.extents.x, all.extents.z) * 1.6f, 6.f, 150.f) : 15;
      pitch_ = 50;
      yaw_ = 0;
    }
  }
  view->_NearClipPlane = 0.1f;
  view->_FarClipPlane = 3000;
  UpdateCamera();
}

void EditView::UpdateCamera() {
  Camera* view = camera_.TryGet();
  if (!view) return;
  Transform& t = view->GetTransform();
  if (is2D_) {
    view->_OrthographicSize = orthoSize_;
    t.SetPosition(pivot_);
    t.SetRotation(Quaternion(1, 0, 0, 0));
    return;
  }
  pitch_ = std::clamp(pitch_, -89.f, 89.f);
  const Quaternion rotation = Math::Euler(pitch_, yaw_, 0);
  t.SetRotation(rotation);
  t.SetPosition(pivot_ - rotation * Vector3(0, 0, 1) * distance_);
}

std::optional<Vector2> EditView::OnScreen(Vector3 world) const {
  const Camera* view = camera_.TryGet();
  if (!view) return std::nullopt;
  const Vector3 p = view->WorldToScreenPoint(world);
  if (!(p.z > 0) || !std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return Vector2(p.x, p.y);
}

void EditView::Frame() {
  Bounds all;
  bool any = false;
  for (const EntityPath& path : Selected()) {
    Entity* e = editor_->LiveEntity(path);
    if (!e) continue;
    Bounds b{e->GetTransform().Position(), Vector3(0.5f)};
    BoundsOf(*e, b);
    if (!any) {
      all = b;
      any = true;
    } else {
      all.Encapsulate(b.Min());
      all.Encapsulate(b.Max());
    }
  }
  if (!any) return;
  const float size = std::max({all.extents.x, all.extents.y, all.extents.z, 0.5f});
  if (is2D_) {
    pivot_ = Vector3(all.center.x, all.center.y, pivot_.z);
    orthoSize_ = size * 2;
  } else {
    pivot_ = all.center;
    distance_ = std::max(size * 3.5f, 2.f);
  }
  UpdateCamera();
}

// ---- Handles

Vector3 EditView::Pivot() {
  const std::vector<EntityPath> selection = Selected();
  if (selection.empty()) return pivot_;
  Entity* e = editor_->LiveEntity(selection.front());
  return e ? e->GetTransform().Position() : pivot_;
}

float EditView::HandleLength(Vector3 pivot) const {
  const Camera* view = camera_.TryGet();
  if (!view) return 1;
  const float pixels = static_cast<float>(std::max(1, view->PixelHeight()));
  if (view->_Orthographic) return kHandlePixels * 2 * view->_OrthographicSize / pixels;
  const float depth = std::max(
      0.1f, glm::dot(pivot - view->GetTransform().Position(), view->GetTransform().Forward()));
  return kHandlePixels * 2 * depth * std::tan(glm::radians(view->_FieldOfView) * 0.5f) / pixels;
}

// Which handle is under the pointer: 0..2 an axis, kFreeHandle the centre, -1 none.
int EditView::HandleAt(Vector2 screen, Vector3 pivot) const {
  const auto centre = OnScreen(pivot);
  if (!centre) return -1;
  if (glm::length(screen - *centre) < 9) return kFreeHandle;
  const float length = HandleLength(pivot);
  int best = -1;
  float nearest = 8;
  for (int axis = 0; axis < 3; ++axis) {
    if (is2D_ && axis == 2 && tool != Tool::Turn) continue;
    if (is2D_ && axis != 2 && tool == Tool::Turn) continue;
    if (tool == Tool::Turn) {
      // A ring about the axis.
      const Vector3 u = kAxes[(axis + 1) % 3], v = kAxes[(axis + 2) % 3];
      std::optional<Vector2> last;
      for (int i = 0; i <= 48; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 48;
        const auto p = OnScreen(pivot + (u * std::cos(a) + v * std::sin(a)) * length);
        if (p && last) {
          const float d = SegmentDistance(screen, *last, *p);
          if (d < nearest) nearest = d, best = axis;
        }
        last = p;
      }
      continue;
    }
    const auto tip = OnScreen(pivot + kAxes[axis] * length);
    if (!tip) continue;
    const float d = SegmentDistance(screen, *centre, *tip);
    if (d < nearest) nearest = d, best = axis;
  }
  return best;
}

void EditView::StartDrag(int axis, Vector2 screen) {
  Camera* view = camera_.TryGet();
  if (!view) return;
  drag_ = std::make_unique<Drag>();
  drag_->axis = axis;
  drag_->tool = tool;
  drag_->pivot = Pivot();
  drag_->startScreen = screen;
  const Ray ray = view->ScreenPointToRay(screen);
  if (axis < 3 && tool != Tool::Turn) {
    drag_->startAlong = NearestOnAxis(ray, drag_->pivot, kAxes[axis]);
  } else {
    const Vector3 normal = axis < 3 ? kAxes[axis] : -view->GetTransform().Forward();
    drag_->startPoint = OnPlane(ray, drag_->pivot, normal).value_or(drag_->pivot);
  }
  // Entities under another selected one go with it.
  std::vector<EntityPath> selection = Selected();
  for (const EntityPath& path : selection) {
    const bool under = std::any_of(selection.begin(), selection.end(), [&](const EntityPath& o) {
      return path.size() > o.size() && std::equal(o.begin(), o.end(), path.begin());
    });
    Entity* e = editor_->LiveEntity(path);
    if (under || !e) continue;
    const Transform& t = e->GetTransform();
    drag_->held.push_back({path, Handle<Entity>(e), t.LocalPosition(), t.LocalScale(), t.Position(),
                           t.LocalRotation(), t.Rotation()});
  }
  if (drag_->held.empty()) drag_.reset();
}

void EditView::UpdateDrag(Vector2 screen, bool invertSnap) {
  Camera* view = camera_.TryGet();
  if (!drag_ || !view) return;
  const bool snapping = snap != invertSnap;
  const Ray ray = view->ScreenPointToRay(screen);
  const Drag& d = *drag_;
  drag_->moved = drag_->moved || glm::length(screen - d.startScreen) > 2;
  const Drag::Held& primary = d.held.front();
  if (d.tool == Tool::Move) {
    Vector3 offset(0);
    if (d.axis < 3) {
      float along = NearestOnAxis(ray, d.pivot, kAxes[d.axis]) - d.startAlong;
      if (snapping) {
        const float at = primary.worldPosition[d.axis];
        along = SnapTo(at + along, kGrid) - at;
      }
      offset = kAxes[d.axis] * along;
    } else {
      const Vector3 normal = is2D_ ? Vector3(0, 0, 1) : -view->GetTransform().Forward();
      const auto hit = OnPlane(ray, d.pivot, normal);
      if (!hit) return;
      offset = *hit - d.startPoint;
      if (is2D_) offset.z = 0;
      if (snapping) {
        for (int i = 0; i < 3; ++i) {
          if (is2D_ && i == 2) continue;
          offset[i] =
              SnapTo(primary.worldPosition[i] + offset[i], kGrid) - primary.worldPosition[i];
        }
      }
    }
    for (const Drag::Held& h : d.held) {
      if (Entity* e = h.entity.TryGet()) e->GetTransform().SetPosition(h.worldPosition + offset);
    }
  } else if (d.tool == Tool::Turn) {
    const int axis = d.axis < 3 ? d.axis : 1;
    const auto hit = OnPlane(ray, d.pivot, kAxes[axis]);
    if (!hit) return;
    const Vector3 from = d.startPoint - d.pivot, to = *hit - d.pivot;
    float degrees =
        glm::degrees(std::atan2(glm::dot(glm::cross(from, to), kAxes[axis]), glm::dot(from, to)));
    if (snapping) degrees = SnapTo(degrees, kAngle);
    const Quaternion turn = Math::AngleAxis(degrees, kAxes[axis]);
    for (const Drag::Held& h : d.held) {
      if (Entity* e = h.entity.TryGet()) e->GetTransform().SetRotation(turn * h.worldRotation);
    }
  } else {
    Vector3 factor(1);
    if (d.axis < 3) {
      const float length = HandleLength(d.pivot);
      const float start = std::max(std::abs(d.startAlong), length * 0.2f);
      const float now = NearestOnAxis(ray, d.pivot, kAxes[d.axis]);
      factor[d.axis] = std::max(0.01f, now / start * (d.startAlong < 0 ? -1.f : 1.f));
    } else {
      factor = Vector3(std::max(0.01f, 1 + (screen.y - d.startScreen.y) / 100.f));
    }
    for (const Drag::Held& h : d.held) {
      Entity* e = h.entity.TryGet();
      if (!e) continue;
      Vector3 scale = h.scale * factor;
      if (snapping) {
        for (int i = 0; i < 3; ++i) {
          if (factor[i] != 1) scale[i] = std::max(kScaleStep, SnapTo(scale[i], kScaleStep));
        }
      }
      e->GetTransform().SetLocalScale(scale);
    }
  }
}

void EditView::EndDrag(bool keep) {
  if (!drag_) return;
  std::vector<SceneEditor::Placement> placements;
  for (const Drag::Held& h : drag_->held) {
    Entity* e = h.entity.TryGet();
    if (!e) continue;
    Transform& t = e->GetTransform();
    placements.push_back({h.path, t.LocalPosition(), t.LocalRotation(), t.LocalScale()});
    // Back as the file has it: the change below compares with it.
    t.SetLocalPosition(h.position);
    t.SetLocalRotation(h.rotation);
    t.SetLocalScale(h.scale);
  }
  const bool moved = drag_->moved;
  drag_.reset();
  if (keep && moved && !placements.empty()) Try([&] { editor_->Place(placements); });
}

// ---- Picking

Entity* EditView::PickAt(Vector2 screen) const {
  const Camera* view = camera_.TryGet();
  if (!view) return nullptr;
  const Ray ray = view->ScreenPointToRay(screen);
  Entity* best = nullptr;
  float nearest = 1e30f;
  std::pair<int, int> topKey{-1000000, -1000000};
  GetWorld().ForEachEntity(
      [&](Entity& e) {
        for (size_t i = 0; i < e.ComponentCount(); ++i) {
          const auto* r = dynamic_cast<const RenderComponent*>(&e.ComponentAt(i));
          Bounds b;
          if (!r || !r->IsActiveAndEnabled() || !r->WorldBounds(b)) continue;
          // A flat sprite still takes a click.
          for (int a = 0; a < 3; ++a) b.extents[a] = std::max(b.extents[a], 0.01f);
          const float distance = RayBox(ray, b);
          if (distance < 0) continue;
          // In 2D the one drawn on top wins, then the nearest.
          const std::pair<int, int> key =
              is2D_ ? std::pair<int, int>{SortingLayers::IndexOf(r->sortingLayerName),
                                          r->sortingOrder}
                    : std::pair<int, int>{0, 0};
          if (key > topKey || (key == topKey && distance < nearest)) {
            topKey = key;
            nearest = distance;
            best = &e;
          }
        }
      },
      false);
  return best;
}

// ---- Palettes

void EditView::OpenPalette(int kind) {
  palette_ = std::make_unique<Palette>();
  palette_->kind = static_cast<Palette::Kind>(kind);
  if (kind == Palette::Templates) {
    palette_->title = "add a template (type to find, Return adds it)";
    palette_->items = editor_->TemplateFiles();
  } else {
    if (Selected().empty()) {
      palette_.reset();
      Say("select an entity to add a component to", true);
      return;
    }
    palette_->title = "add a component (type to find, Return adds it)";
    palette_->items = SceneEditor::ComponentTypes();
  }
}

void EditView::Choose(const std::string& item) {
  const Palette palette = *palette_;
  palette_.reset();
  switch (palette.kind) {
    case Palette::Templates: {
      // Where the view looks, on the ground, on the grid.
      Vector3 at = pivot_;
      if (is2D_) at.z = 0;
      for (int i = 0; i < 3; ++i) at[i] = SnapTo(at[i], kGrid);
      if (Try([&] { editor_->AddTemplate({}, item, at); })) Say("added a copy of " + item);
      break;
    }
    case Palette::Components: {
      const EntityPath path = Selected().front();
      if (Try([&] { editor_->AddComponent(path, item); })) Say("added a " + item);
      break;
    }
    case Palette::Assets: {
      const std::string json = item == "(none)" ? "null" : JsonQuote(item);
      if (Try([&] { editor_->SetField(palette.path, palette.component, palette.field, json); })) {
        Say(palette.field + " is " + item + " now");
      }
      break;
    }
  }
}

void EditView::HandlePalette(Input& input) {
  Palette& p = *palette_;
  const std::vector<std::string> shown = p.Shown();
  const int count = static_cast<int>(shown.size());
  if (input.GetKeyDown(KeyCode::Escape)) {
    palette_.reset();
    return;
  }
  if (input.GetKeyDown(KeyCode::DownArrow)) p.chosen = std::min(p.chosen + 1, count - 1);
  if (input.GetKeyDown(KeyCode::UpArrow)) p.chosen = std::max(p.chosen - 1, 0);
  if (input.GetKeyDown(KeyCode::PageDown)) p.chosen = std::min(p.chosen + 10, count - 1);
  if (input.GetKeyDown(KeyCode::PageUp)) p.chosen = std::max(p.chosen - 10, 0);
  if (input.GetKeyDown(KeyCode::Backspace) && !p.filter.empty()) {
    p.filter.pop_back();
    p.chosen = 0;
  }
  const bool shift = Shift(input);
  for (int code = 32; code < 127; ++code) {
    const auto key = static_cast<KeyCode>(code);
    if (!input.GetKeyDown(key)) continue;
    char c = static_cast<char>(code);
    if (shift && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (shift && key == KeyCode::Minus) c = '_';
    p.filter += c;
    p.chosen = 0;
  }
  if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
    if (count > 0) {
      Choose(shown[static_cast<size_t>(std::clamp(p.chosen, 0, count - 1))]);
    } else if (p.kind == Palette::Assets && !p.filter.empty()) {
      Choose(p.filter);  // a path typed in full
    }
  }
}

// ---- Frame

void EditView::BeginFrame() {
  if (!editor_) return;
  World& world = GetWorld();
  Input* input = world.FindService<Input>();
  SyncInspector();
  // The interface would cover the scene (a fade in that never runs covers it all): U shows it.
  if (Renderer* renderer = world.FindService<Renderer>(); renderer && !interfaceSet_) {
    renderer->drawInterface = false;
    interfaceSet_ = true;
  }
  if (input) {
    input->SetPointerTaken(true);
    if (palette_) {
      HandlePalette(*input);
      for (int code = 1; code < static_cast<int>(KeyCode::F1); ++code) {
        input->ConsumeKey(static_cast<KeyCode>(code));
      }
    } else if (!world.GetService<DebugTools>().GetInspector().Editing()) {
      HandleKeys(*input);
    }
    HandleMouse(*input);
    // Escape is the editor's here (or the inspector's, which takes it while typing): it never
    // quits the player or reaches a game.
    if (!world.GetService<DebugTools>().GetInspector().Editing()) {
      input->ConsumeKey(KeyCode::Escape);
    }
  }
  UpdateCamera();
  if (input && input->GetKeyDown(KeyCode::F5)) {
    watch_->FilesChanged();
    Try([&] {
      Say(editor_->TakeFileFromDisk() ? "took the file in from disk"
                                      : "the file on disk is the same");
    });
  } else if (world.GetTime().FrameCount() % 30 == 29) {
    Watch();
  }
  if (messageUntil_ > 0 && world.GetTime().UnscaledTimeSinceStart() > messageUntil_) {
    message_.clear();
    messageUntil_ = 0;
  }
}

void EditView::HandleKeys(Input& input) {
  const bool ctrl = Ctrl(input), shift = Shift(input);
  const auto down = [&](KeyCode key) { return input.GetKeyDown(key); };
  if (down(KeyCode::Escape)) {
    if (drag_) {
      EndDrag(false);
    } else if (pick_) {
      pick_.reset();
      Say("left the reference as it was");
    } else {
      editor_->Select({});
    }
  }
  if (pick_ && (down(KeyCode::Delete) || down(KeyCode::Backspace))) {
    const Pick pick = *pick_;
    pick_.reset();
    if (Try([&] { editor_->SetField(pick.path, pick.component, pick.field, "null"); })) {
      Say(pick.field + " refers to nothing now");
    }
    return;
  }
  if (ctrl) {
    if (down(KeyCode::Z) && !shift) {
      Say(editor_->Undo() ? "undone" : "nothing to undo");
    } else if (down(KeyCode::Y) || (down(KeyCode::Z) && shift)) {
      Say(editor_->Redo() ? "redone" : "nothing to redo");
    } else if (down(KeyCode::S)) {
      if (Try([&] { editor_->Save(); })) Say("saved " + editor_->ScenePath());
    } else if (down(KeyCode::R)) {
      Try([&] {
        Say(editor_->Recover() ? "took in what a quit kept unsaved (Ctrl+Z puts it back)"
                               : "nothing kept unsaved to take in");
      });
    } else if (down(KeyCode::D) && !Selected().empty()) {
      const std::vector<EntityPath> paths = Selected();
      if (Try([&] { editor_->Duplicate(paths); })) Say("duplicated");
    }
    SyncInspector();
    return;
  }
  if (down(KeyCode::W)) tool = Tool::Move;
  if (down(KeyCode::E)) tool = Tool::Turn;
  if (down(KeyCode::R)) tool = Tool::Scale;
  if (down(KeyCode::G)) {
    snap = !snap;
    Say(snap ? "snapping on" : "snapping off");
  }
  if (down(KeyCode::F)) Frame();
  if (down(KeyCode::U)) {
    Renderer& renderer = GetWorld().GetService<Renderer>();
    renderer.drawInterface = !renderer.drawInterface;
    Say(renderer.drawInterface ? "the interface shows (U hides it)"
                               : "the interface is hidden (U shows it)");
  }
  if (down(KeyCode::Delete) && !Selected().empty()) {
    const std::vector<EntityPath> paths = Selected();
    if (Try([&] { editor_->Delete(paths); })) Say("deleted");
  }
  if (down(KeyCode::N)) {
    Vector3 at = pivot_;
    if (is2D_) at.z = 0;
    for (int i = 0; i < 3; ++i) at[i] = SnapTo(at[i], kGrid);
    if (Try([&] { editor_->AddEntity({}, "Entity", at); })) Say("added an entity");
  }
  if (down(KeyCode::T)) OpenPalette(Palette::Templates);
  if (down(KeyCode::C)) OpenPalette(Palette::Components);
  // Arrows nudge the selection by a grid step (ten with Shift), over the ground in 3D.
  Vector3 nudge(0);
  const float step = kGrid * (shift ? 10.f : 1.f);
  if (down(KeyCode::LeftArrow)) nudge.x -= step;
  if (down(KeyCode::RightArrow)) nudge.x += step;
  if (down(KeyCode::UpArrow)) (is2D_ ? nudge.y : nudge.z) += step;
  if (down(KeyCode::DownArrow)) (is2D_ ? nudge.y : nudge.z) -= step;
  if (nudge != Vector3(0) && !Selected().empty()) {
    const std::vector<EntityPath> paths = Selected();
    Try([&] { editor_->Move(paths, nudge); });
  }
}

void EditView::HandleMouse(Input& input) {
  World& world = GetWorld();
  Inspector& inspector = world.GetService<DebugTools>().GetInspector();
  const Vector2 mouse = input.MousePosition();
  const Vector2 moved = mouse - lastMouse_;
  lastMouse_ = mouse;
  if (palette_) {
    // A click on an item chooses it; anywhere else closes the palette.
    if (input.GetMouseButtonDown(0)) {
      const float top = static_cast<float>(world.GetService<Screen>().Height()) - mouse.y;
      const std::vector<std::string> shown = palette_->Shown();
      for (const auto& [rowTop, index] : paletteRows_) {
        if (top >= rowTop && top < rowTop + paletteLine_ && mouse.x >= paletteX_ &&
            mouse.x <= paletteX_ + paletteW_ && index < static_cast<int>(shown.size())) {
          Choose(shown[static_cast<size_t>(index)]);
          return;
        }
      }
      palette_.reset();
    }
    return;
  }
  if (!drag_ && inspector.HandleMouse(world, input)) {
    pressedInView_ = false;
    return;
  }
  if (input.GetMouseButtonDown(0)) {
    pressedAt_ = mouse;
    pressedInView_ = true;
    const int handle = Selected().empty() || pick_ ? -1 : HandleAt(mouse, Pivot());
    if (handle >= 0) StartDrag(handle, mouse);
  }
  if (drag_ && input.GetMouseButton(0)) UpdateDrag(mouse, Ctrl(input));
  if (input.GetMouseButtonUp(0)) {
    if (drag_) {
      EndDrag(true);
    } else if (pressedInView_ && glm::length(mouse - pressedAt_) < 5) {
      Entity* hit = PickAt(mouse);
      if (pick_) {
        if (hit) EntityChosen(*hit);
      } else {
        auto path = hit ? editor_->PathOf(*hit, true) : std::nullopt;
        // A click on what is selected already chooses what it lies in.
        if (path && !Shift(input) && Selected().size() == 1 && Selected().front() == *path &&
            path->size() > 1) {
          path->pop_back();
        }
        std::vector<EntityPath> selection = Shift(input) ? Selected() : std::vector<EntityPath>{};
        if (path) {
          const auto found = std::find(selection.begin(), selection.end(), *path);
          if (found != selection.end()) {
            selection.erase(found);
          } else {
            selection.insert(Shift(input) ? selection.end() : selection.begin(), *path);
          }
        }
        editor_->Select(selection);
        SyncInspector();
      }
    }
    pressedInView_ = false;
  }
  // The camera: right to orbit (2D: pan), middle or Shift+right to pan, the wheel to zoom.
  const bool pan = input.GetMouseButton(2) || (input.GetMouseButton(1) && (Shift(input) || is2D_));
  const Camera* view = camera_.TryGet();
  if (pan && view) {
    const float pixels = static_cast<float>(std::max(1, view->PixelHeight()));
    const float perPixel =
        is2D_ ? 2 * orthoSize_ / pixels
              : 2 * distance_ * std::tan(glm::radians(view->_FieldOfView) * 0.5f) / pixels;
    const Transform& t = view->GetTransform();
    pivot_ -= (t.Right() * moved.x + t.Up() * moved.y) * perPixel;
  } else if (input.GetMouseButton(1) && !is2D_) {
    yaw_ += moved.x * 0.3f;
    pitch_ -= moved.y * 0.3f;
  }
  if (const float wheel = input.MouseScroll().y; wheel != 0) {
    const float factor = std::pow(0.88f, wheel);
    if (is2D_) {
      orthoSize_ = std::clamp(orthoSize_ * factor, 0.2f, 2000.f);
    } else {
      distance_ = std::clamp(distance_ * factor, 0.3f, 3000.f);
    }
  }
}

// ---- Drawing

void EditView::DrawInto(DrawList& list, int width, int height, bool palette) {
  OverlayPainter paint(list, text_, width, height, camera_.TryGet());
  if (palette) {
    DrawPalette(paint);
    text_.EndFrame();
  } else {
    Draw(paint);
  }
}

void EditView::Draw(OverlayPainter& paint) {
  World& world = GetWorld();
  const Camera* view = camera_.TryGet();
  if (!view) return;
  const auto line3 = [&](Vector3 a, Vector3 b, Color color, float thickness = 1.5f) {
    const auto sa = OnScreen(a), sb = OnScreen(b);
    if (sa && sb) paint.Line(*sa, *sb, color, thickness);
  };
  // The ground's grid round the point the view turns about.
  {
    const float span =
        is2D_ ? std::ceil(orthoSize_ * 2) : std::clamp(std::ceil(distance_), 5.f, 60.f);
    const float step = span > 30 ? 5.f : 1.f;
    const Vector3 c(std::round(pivot_.x / step) * step, std::round(pivot_.y / step) * step,
                    std::round(pivot_.z / step) * step);
    for (float o = -span; o <= span; o += step) {
      if (is2D_) {
        line3({c.x + o, c.y - span, 0}, {c.x + o, c.y + span, 0}, kGridLine, 1);
        line3({c.x - span, c.y + o, 0}, {c.x + span, c.y + o, 0}, kGridLine, 1);
      } else {
        line3({c.x + o, 0, c.z - span}, {c.x + o, 0, c.z + span}, kGridLine, 1);
        line3({c.x - span, 0, c.z + o}, {c.x + span, 0, c.z + o}, kGridLine, 1);
      }
    }
  }
  // The selection's outlines.
  const std::vector<EntityPath> selection = Selected();
  for (size_t n = 0; n < selection.size(); ++n) {
    Entity* e = editor_->LiveEntity(selection[n]);
    if (!e) continue;
    const Color color = n == 0 ? kSelectionOutline : kOtherSelected;
    Bounds b;
    if (!BoundsOf(*e, b)) b = {e->GetTransform().Position(), Vector3(0.25f)};
    const Vector3 lo = b.Min(), hi = b.Max();
    for (int i = 0; i < 4; ++i) {
      const float x0 = i & 1 ? hi.x : lo.x, y0 = i & 2 ? hi.y : lo.y;
      line3({x0, y0, lo.z}, {x0, y0, hi.z}, color);
      const float x1 = i & 1 ? hi.x : lo.x, z1 = i & 2 ? hi.z : lo.z;
      line3({x1, lo.y, z1}, {x1, hi.y, z1}, color);
      const float y2 = i & 1 ? hi.y : lo.y, z2 = i & 2 ? hi.z : lo.z;
      line3({lo.x, y2, z2}, {hi.x, y2, z2}, color);
    }
    if (n == 0) {
      if (const auto at = OnScreen(b.Max()))
        paint.Text(at->x + 4, paint.Height() - at->y - 18, e->Name(), color);
    }
  }
  // The handles.
  if (!selection.empty() && editor_->LiveEntity(selection.front())) {
    const Vector3 pivot = Pivot();
    const float length = HandleLength(pivot);
    const Vector2 mouse = world.GetService<Input>().MousePosition();
    const int hot = drag_ ? drag_->axis : HandleAt(mouse, pivot);
    for (int axis = 0; axis < 3; ++axis) {
      const Color color = hot == axis ? kHandleHot : kAxisColors[axis];
      if (tool == Tool::Turn) {
        if (is2D_ && axis != 2) continue;
        const Vector3 u = kAxes[(axis + 1) % 3], v = kAxes[(axis + 2) % 3];
        for (int i = 0; i < 48; ++i) {
          const float a0 = glm::two_pi<float>() * static_cast<float>(i) / 48;
          const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / 48;
          line3(pivot + (u * std::cos(a0) + v * std::sin(a0)) * length,
                pivot + (u * std::cos(a1) + v * std::sin(a1)) * length, color, 2.5f);
        }
        continue;
      }
      if (is2D_ && axis == 2) continue;
      const Vector3 tip = pivot + kAxes[axis] * length;
      line3(pivot, tip, color, 3);
      const auto a = OnScreen(pivot), b = OnScreen(tip);
      if (!a || !b) continue;
      const Vector2 along = glm::length(*b - *a) > 0 ? glm::normalize(*b - *a) : Vector2(1, 0);
      const Vector2 side(-along.y, along.x);
      if (tool == Tool::Move) {
        paint.Triangle(*b + along * 12.f, *b + side * 6.f, *b - side * 6.f, color);
      } else {
        const Vector2 c = *b;
        paint.Triangle(c + Vector2(-6, -6), c + Vector2(6, -6), c + Vector2(6, 6), color);
        paint.Triangle(c + Vector2(-6, -6), c + Vector2(6, 6), c + Vector2(-6, 6), color);
      }
    }
    if (const auto c = OnScreen(pivot)) {
      const Color color = hot == kFreeHandle ? kHandleHot : Color{1, 1, 1, 0.9f};
      paint.Triangle(*c + Vector2(-5, -5), *c + Vector2(5, -5), *c + Vector2(5, 5), color);
      paint.Triangle(*c + Vector2(-5, -5), *c + Vector2(5, 5), *c + Vector2(-5, 5), color);
    }
  }
  // The status line and the last message, at the bottom over the help line.
  const float line = static_cast<float>(paint.LineHeight());
  const float width = static_cast<float>(paint.Width()),
              height = static_cast<float>(paint.Height());
  const char* tools[] = {"move (W)", "turn (E)", "scale (R)"};
  std::string status = "EDIT " + editor_->ScenePath() + (editor_->Unsaved() ? " *" : "") + "   " +
                       tools[static_cast<int>(tool)] + "   snap " + (snap ? "on (G)" : "off (G)") +
                       "   " + std::to_string(selection.size()) + " selected   F10 play";
  const float statusTop = height - line * 2 - 14;
  paint.Panel(0, statusTop, width, line + 6, kEditPanel);
  paint.Text(8, statusTop + 3, status, Color{1, 0.85f, 0.3f, 1});
  if (!message_.empty()) {
    const float top = statusTop - line - 8;
    paint.Panel(0, top, width, line + 6, kEditPanel);
    paint.Text(8, top + 3, message_, messageIsProblem_ ? kEditProblem : kEditGood);
  }
}

void EditView::DrawPalette(OverlayPainter& paint) {
  const float line = static_cast<float>(paint.LineHeight());
  const float width = static_cast<float>(paint.Width());
  if (palette_) {
    const std::vector<std::string> shown = palette_->Shown();
    const int rows = std::min<int>(static_cast<int>(shown.size()), 20);
    // Between the inspector's tree and fields when they fit, else in the middle.
    const float w = 480, x = width >= 1280 ? 292 : (width - w) / 2, top = 60;
    paint.Panel(x, top, w, line * static_cast<float>(rows + 2) + 12,
                Color{0.05f, 0.06f, 0.08f, 0.96f});
    paint.Text(x + 8, top + 4, palette_->title, Color{1, 0.85f, 0.3f, 1});
    paint.Text(x + 8, top + 4 + line, "> " + palette_->filter + "_", Color::White());
    const int first = std::clamp(palette_->chosen - rows / 2, 0,
                                 std::max(0, static_cast<int>(shown.size()) - rows));
    paletteRows_.clear();
    paletteX_ = x;
    paletteW_ = w;
    paletteLine_ = line;
    for (int i = 0; i < rows; ++i) {
      const float y = top + 8 + line * static_cast<float>(i + 2);
      paletteRows_.push_back({y, first + i});
      if (first + i == palette_->chosen) paint.Panel(x + 2, y, w - 4, line, kEditChosen);
      paint.Text(x + 8, y, shown[static_cast<size_t>(first + i)], Color::White());
    }
  }
}

}  // namespace Velmora

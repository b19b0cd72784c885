#pragma once
// The interface event system. At the start of every frame, right after input and before any hook,
// it hit-tests each finger and the mouse against the interface and forwards pointer events, so
// the frame hooks of the same frame see a touch that just began as over an element, and the
// element it pressed as selected.
//
// Rules:
// - A pointer is over an element when a graphic with raycastTarget on, enabled, on an active
//   entity, not under a canvas group that lets pointers through, contains it. The topmost such
//   graphic (drawn last) is the one hit.
// - A press (a touch that began, the left mouse button going down) selects the nearest
//   selectable at or above the hit element when it is interactable. Any other press, on a
//   non-interactable button or on nothing, clears the selection: so the selected entity in a
//   frame is always the one the latest press chose, and a non-interactable button never is.
// - A click is a press and a release over the same interactable button (not a cancelled touch).
//   Its listeners run inside the event system's stage, under the error rule.
// - With the input's mouse-as-touch on, the mouse presses through its finger only; the mouse
//   pointer (-1) then reports whether it is over an element but presses nothing itself.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_service.h"
#include "velmora/host/ui/pointer_events.h"

namespace Velmora {

class EventSystem : public WorldService {
 public:
  static constexpr int kMousePointer = -1;

  explicit EventSystem(World& world);

  // After input (-100).
  int Priority() const override { return -50; }
  void BeginFrame() override;

  // Whether the finger with this id (or the mouse, -1) is over an interface element this frame.
  bool IsPointerOverElement(int pointerId = kMousePointer) const;
  // The element the pointer is over this frame, or null.
  Entity* ElementUnder(int pointerId = kMousePointer) const;
  // The element at a screen point now.
  Entity* Raycast(Vector2 screenPoint) const;

  Entity* SelectedEntity() const { return selected_.TryGet(); }
  void SetSelectedEntity(Entity* entity) { selected_ = Handle<Entity>(entity); }

 private:
  struct Pointer {
    int id = 0;
    bool seen = false;  // present this frame
    Vector2 position{0, 0};
    Handle<Entity> under;  // hit this frame
    Handle<Entity> hover;  // what enter and exit events were last sent about
    bool pressed = false;
    Vector2 pressPosition{0, 0};
    Handle<Entity> downTarget;   // got the pointer-down
    Handle<Entity> upTarget;     // gets the pointer-up, wherever the release happens
    Handle<Entity> clickTarget;  // the button a release over it clicks
    Handle<Entity> dragTarget;
    bool dragging = false;
  };
  enum class Phase { None, Press, Move, Release, Cancel };

  void Process(int id, Vector2 position, Vector2 delta, Phase phase, bool isTouch);
  void Press(Pointer& p, const PointerEvent& e, Entity* hit);
  void Release(Pointer& p, const PointerEvent& e, Entity* hit, bool cancelled);
  void Hover(Pointer& p, const PointerEvent& e, Entity* hit);

  Pointer* Find(int id);
  const Pointer* Find(int id) const;
  Pointer& FindOrAdd(int id);

  // A flat list searched in order: fingers are few, and a finger touching down reuses the room a
  // lifted one left, so touches allocate nothing once the list has held as many at once.
  std::vector<Pointer> pointers_;
  std::vector<Handle<Entity>> hoverBefore_, hoverAfter_;  // reused by each hover change
  Handle<Entity> selected_;
};

}  // namespace Velmora

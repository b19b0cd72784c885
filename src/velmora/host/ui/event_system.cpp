#include "velmora/host/ui/event_system.h"

#include <algorithm>

#include "velmora/host/core/small_list.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/canvas_list.h"
#include "velmora/host/ui/graphic.h"
#include "velmora/host/ui/rect_transform.h"

namespace Velmora {

namespace {

bool Live(const Component* c) { return c && c->IsActiveAndEnabled(); }

// Calls `f` with each component of kind H on the entity until it returns true; makes no list.
template <class H, class F>
bool AnyComponent(const Entity& e, F&& f) {
  for (size_t i = 0; i < e.ComponentCount(); ++i) {
    if (H* h = dynamic_cast<H*>(&e.ComponentAt(i)); h && f(*h)) return true;
  }
  return false;
}

template <class H>
bool HasHandler(const Entity& e) {
  // The enabled state belongs to the component, so the handler interface is cast across to it; a
  // handler that is no component counts as not live.
  return AnyComponent<H>(e, [](H& h) { return Live(dynamic_cast<Component*>(&h)); });
}

// The element itself or its nearest parent (up to its canvas) that passes `has`.
template <class Test>
Entity* Above(Entity* e, Test has) {
  for (; e; e = e->Parent()) {
    if (has(*e)) return e;
    // Checked after the test, so the canvas entity can match but nothing above it can.
    if (e->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

Entity* SelectableAbove(Entity* e) {
  return Above(e, [](const Entity& x) { return Live(x.GetComponent<Selectable>()); });
}

Entity* ButtonAbove(Entity* e) {
  // Tests that the button is live, not that it is interactable: a button switched off by its flag
  // is still the one found, and the press does not fall through to a button above it.
  return Above(e, [](const Entity& x) { return Live(x.GetComponent<Button>()); });
}

// Handles, as exit and enter handlers may destroy what they are told about.
void ChainOf(Entity* e, std::vector<Handle<Entity>>& chain) {
  chain.clear();
  for (; e; e = e->Parent()) {
    chain.push_back(Handle<Entity>(e));
    if (e->GetComponent<Canvas>()) break;
  }
}

// Calls every live handler of kind H on `target` under the error rule.
template <class H, class Call>
void Send(World& world, Entity* target, const char* what, Call call) {
  if (!target) return;
  // The handlers present now (a handler may add or destroy components); a few on the stack.
  SmallList<H*, 8> handlers;
  AnyComponent<H>(*target, [&](H& h) {
    handlers.push_back(&h);
    // Returning false keeps the search going, so every handler is collected.
    return false;
  });
  for (size_t i = 0; i < handlers.size(); ++i) {
    H* h = handlers[i];
    auto* c = dynamic_cast<Component*>(h);
    // Tested right before each call, as an earlier handler may have disabled this one.
    if (!Live(c)) continue;
    try {
      call(*h);
    } catch (const std::exception& e) {
      // The fault is logged against the component that threw, and the handlers after it still run.
      world.LogFault(*c, what, e.what());
    }
  }
}

}  // namespace

// Ten fingers and the mouse.
constexpr size_t kPointerRoom = 11;

EventSystem::EventSystem(World& world) : WorldService(world) { pointers_.reserve(kPointerRoom); }

EventSystem::Pointer* EventSystem::Find(int id) {
  for (Pointer& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const EventSystem::Pointer* EventSystem::Find(int id) const {
  for (const Pointer& p : pointers_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// The reference holds until another pointer is added, which may move the vector's elements.
EventSystem::Pointer& EventSystem::FindOrAdd(int id) {
  if (Pointer* p = Find(id)) return *p;
  Pointer& p = pointers_.emplace_back();
  p.id = id;
  return p;
}

Entity* EventSystem::Raycast(Vector2 point) const {
  const CanvasList* canvases = GetWorld().FindService<CanvasList>();
  if (!canvases) return nullptr;
  // One captured reference, so the visitor fits the function wrapper's own storage (no heap).
  struct Search {
    Vector2 point;
    Entity* top = nullptr;
  } search{point};
  canvases->ForEachElement([&search](Entity& e, const GroupEffect& effect) {
    // Elements below inherit the flag already off, so one group lets pointers through its whole
    // subtree.
    if (!effect.blocksRaycasts) return;
    const bool target =
        AnyComponent<Graphic>(e, [](Graphic& g) { return g.raycastTarget && Live(&g); });
    // The walk goes from back to front, so each later match replaces the one before and the last
    // is the topmost.
    if (target && ElementQuad(e).Contains(search.point)) search.top = &e;
  });
  return search.top;
}

bool EventSystem::IsPointerOverElement(int pointerId) const {
  return ElementUnder(pointerId) != nullptr;
}

Entity* EventSystem::ElementUnder(int pointerId) const {
  const Pointer* p = Find(pointerId);
  return p ? p->under.TryGet() : nullptr;
}

void EventSystem::BeginFrame() {
  for (Pointer& p : pointers_) p.seen = false;
  if (Input* input = GetWorld().FindService<Input>(); input && !input->PointerTaken()) {
    for (int i = 0; i < input->TouchCount(); ++i) {
      const Touch& t = input->GetTouch(i);
      Phase phase = Phase::None;
      switch (t.phase) {
        case TouchPhase::Began:
          phase = Phase::Press;
          break;
        case TouchPhase::Moved:
          phase = Phase::Move;
          break;
        case TouchPhase::Stationary:
          phase = Phase::None;
          break;
        case TouchPhase::Ended:
          phase = Phase::Release;
          break;
        case TouchPhase::Canceled:
          phase = Phase::Cancel;
          break;
      }
      Process(t.fingerId, t.position, t.deltaPosition, phase, true);
    }
    const Vector2 mouse = input->MousePosition();
    const Vector2 delta = input->MouseDelta();
    if (input->MouseAsTouch()) {
      Process(kMousePointer, mouse, delta, Phase::None, false);
    } else {
      const bool down = input->GetMouseButtonDown(0), up = input->GetMouseButtonUp(0);
      if (down) Process(kMousePointer, mouse, delta, Phase::Press, false);
      if (up) Process(kMousePointer, mouse, delta, Phase::Release, false);
      if (!down && !up) {
        const bool moving = input->GetMouseButton(0) && (delta.x != 0 || delta.y != 0);
        Process(kMousePointer, mouse, delta, moving ? Phase::Move : Phase::None, false);
      }
    }
  }
  std::erase_if(pointers_, [](const Pointer& p) { return !p.seen; });
}

void EventSystem::Process(int id, Vector2 position, Vector2 delta, Phase phase, bool isTouch) {
  // Stays in place through the handlers below: pointers are added only here.
  Pointer& p = FindOrAdd(id);
  p.seen = true;
  Entity* hit = Raycast(position);
  p.under = Handle<Entity>(hit);
  // Until a press is recorded the press position is the current one, which also suits the press
  // event itself.
  PointerEvent e{id, position, delta, p.pressed ? p.pressPosition : position};
  // Before the phase is handled, so a finger that touches down sends its enter events ahead of the
  // down event.
  Hover(p, e, hit);
  switch (phase) {
    case Phase::Press:
      Press(p, e, hit);
      break;
    case Phase::Move:
      // The first move after a press begins the drag, with no minimum distance, and sends OnDrag
      // as well. Without a drag target moves are ignored.
      if (p.pressed && p.dragTarget) {
        World& world = GetWorld();
        if (!p.dragging) {
          p.dragging = true;
          Send<IBeginDragHandler>(world, p.dragTarget.TryGet(), "OnBeginDrag",
                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        }
        Send<IDragHandler>(world, p.dragTarget.TryGet(), "OnDrag",
                           [&](IDragHandler& h) { h.OnDrag(e); });
      }
      break;
    case Phase::Release:
    case Phase::Cancel:
      Release(p, e, hit, phase == Phase::Cancel);
      // A lifted finger is over nothing any more.
      if (isTouch) Hover(p, e, nullptr);
      break;
    case Phase::None:
      break;
  }
}

void EventSystem::Press(Pointer& p, const PointerEvent& e, Entity* hit) {
  World& world = GetWorld();
  Entity* selectable = SelectableAbove(hit);
  const bool interactable = selectable && selectable->GetComponent<Selectable>()->IsInteractable();
  // Pressing empty space or something not interactable clears the selection.
  selected_ = Handle<Entity>(interactable ? selectable : nullptr);

  p.pressed = true;
  p.pressPosition = e.position;
  p.dragging = false;
  // Each kind of event looks for its own nearest handler, so a press on a label may send down to
  // the label and up to a panel around it. All are found before the down event is sent, so its
  // handlers cannot change them.
  p.downTarget = Handle<Entity>(Above(hit, HasHandler<IPointerDownHandler>));
  p.upTarget = Handle<Entity>(Above(hit, HasHandler<IPointerUpHandler>));
  p.clickTarget = Handle<Entity>(ButtonAbove(hit));
  p.dragTarget = Handle<Entity>(Above(hit, [](const Entity& x) {
    return HasHandler<IDragHandler>(x) || HasHandler<IBeginDragHandler>(x);
  }));
  Send<IPointerDownHandler>(world, p.downTarget.TryGet(), "OnPointerDown",
                            [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Release(Pointer& p, const PointerEvent& e, Entity* hit, bool cancelled) {
  // A release without a recorded press sends nothing.
  if (!p.pressed) return;
  World& world = GetWorld();
  p.pressed = false;
  Send<IPointerUpHandler>(world, p.upTarget.TryGet(), "OnPointerUp",
                          [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // Sent when a drag has begun, for a cancelled pointer too, so each begun drag that reaches
  // Release gets its end.
  if (p.dragging) {
    Send<IEndDragHandler>(world, p.dragTarget.TryGet(), "OnEndDrag",
                          [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
  Entity* clicked = p.clickTarget.TryGet();
  // A click needs the release to lead to the same button as the press. Pressing on its icon and
  // releasing on its label counts, as both lead up to it; a cancelled pointer does not click.
  if (!cancelled && clicked && ButtonAbove(hit) == clicked) {
    Button* button = clicked->GetComponent<Button>();
    // Asked at release and after the up handlers, so a button switched off since the press is not
    // clicked.
    if (button && button->IsInteractable()) {
      try {
        button->Click();
      } catch (const std::exception& error) {
        world.LogFault(*button, "onClick", error.what());
      }
    }
  }
  p.downTarget.Reset();
  p.upTarget.Reset();
  p.clickTarget.Reset();
  p.dragTarget.Reset();
  p.dragging = false;
}

void EventSystem::Hover(Pointer& p, const PointerEvent& e, Entity* hit) {
  Entity* old = p.hover.TryGet();
  if (old == hit) return;
  World& world = GetWorld();
  // Kept between calls, so hovering allocates nothing once they have room.
  std::vector<Handle<Entity>> before = std::move(hoverBefore_), after = std::move(hoverAfter_);
  // Comparing the two parent chains limits events to what changed: going from one child of a panel
  // to another sends exit to the first and enter to the second, and nothing to the panel. Both
  // chains run from the element upwards, and a null element gives an empty one.
  ChainOf(old, before);
  ChainOf(hit, after);
  // Stored before any handler runs, so the pointer already has its new element when they are
  // called.
  p.hover = Handle<Entity>(hit);
  for (const auto& x : before) {
    if (std::find(after.begin(), after.end(), x) != after.end()) continue;
    Send<IPointerExitHandler>(world, x.TryGet(), "OnPointerExit",
                              [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  }
  for (const auto& x : after) {
    if (std::find(before.begin(), before.end(), x) != before.end()) continue;
    Send<IPointerEnterHandler>(world, x.TryGet(), "OnPointerEnter",
                               [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  }
  hoverBefore_ = std::move(before);
  hoverAfter_ = std::move(after);
}

}  // namespace Velmora

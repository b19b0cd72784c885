#pragma once
// Selectable: an element that pressing selects, unless it is not interactable (its own flag, and
// every canvas group above it). Button: a selectable whose click (press and release over it)
// invokes onClick.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Selectable : public Component {
  VELMORA_OBJECT(Selectable, Component)

  bool interactable = true;

  // Enabled on an active entity, its flag on, and no canvas group above it switched off.
  bool IsInteractable() const;

  static void Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable);
  }
};

class Button : public Selectable {
  VELMORA_OBJECT(Button, Selectable)

  BoundEvent<> onClick;

  // Raises onClick as a click does, whether or not the button is interactable (code and key
  // navigation press buttons this way).
  void Click() { onClick.Invoke(); }

  static void Describe(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick);
    t.Operation("Click", &Button::Click);
  }
};

}  // namespace Velmora

/*
 * Works out whether a selectable can be pressed now, from its own state and the canvas groups
 * around it.
 */
#include "velmora/host/ui/button.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/canvas_group.h"

namespace Velmora {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && GroupEffectOn(GetEntity()).interactable;
}

VELMORA_REGISTER(Selectable);
VELMORA_REGISTER(Button);

}  // namespace Velmora

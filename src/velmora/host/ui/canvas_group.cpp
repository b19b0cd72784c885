/*
 * Folds the enabled canvas groups from an element up to its nearest canvas into one effect.
 */
#include "velmora/host/ui/canvas_group.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/shadow.h"

namespace Velmora {

GroupEffect GroupEffectOn(const Entity& element) {
  GroupEffect effect;
  for (const Entity* e = &element; e; e = e->Parent()) {
    for (const CanvasGroup* g : e->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      effect.alpha *= g->alpha;
      effect.interactable = effect.interactable && g->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts;
    }
    // Tested after this entity's groups are counted, so a group on the canvas itself still
    // applies.
    if (e->GetComponent<Canvas>()) break;
  }
  return effect;
}

VELMORA_REGISTER(CanvasGroup);
VELMORA_REGISTER(Shadow);

}  // namespace Velmora

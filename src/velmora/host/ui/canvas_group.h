#pragma once
// Settings for an element and everything below it: alpha multiplies their drawing, interactable
// off makes their buttons unpressable, blocksRaycasts off lets pointers pass through them. Nested
// groups combine (alphas multiply, the flags must all be on). A disabled group has no effect.
#include "velmora/host/scene/component.h"

namespace Velmora {

class CanvasGroup : public Component {
  VELMORA_OBJECT(CanvasGroup, Component)

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
};

// What the groups from `element` up to its canvas make of it.
struct GroupEffect {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupEffect GroupEffectOn(const Entity& element);

}  // namespace Velmora

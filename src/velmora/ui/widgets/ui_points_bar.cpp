/*
 * Draws a value as a row of copied icons, rebuilt when the value differs from the one last drawn.
 * Redraw destroys every child of the entity, not just the icons, so nothing else, the template
 * included, may be kept under it.
 */
#include "velmora/ui/widgets/ui_points_bar.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void UiPointsBar::Describe(TypeBuilder<UiPointsBar>& t) {
  t.Field("_PointTemplate", &UiPointsBar::_PointTemplate)
      .Field("_CurrentPoints", &UiPointsBar::_CurrentPoints)
      .Field("_Offset", &UiPointsBar::_Offset)
      .RunTime("_deltaCurrent", &UiPointsBar::_deltaCurrent);
}

void UiPointsBar::OnFrame() {
  const float value = _CurrentPoints.Value();
  // The drawn value starts at -1, so a first value of 0 still redraws and clears children placed
  // there beforehand.
  if (value == _deltaCurrent) return;
  Redraw(value);
  _deltaCurrent = value;
}

void UiPointsBar::Redraw(float value) {
  World& world = GetWorld();
  Entity& bar = GetEntity();
  // Last first: a destroyed child leaves the list at once.
  for (size_t i = bar.ChildCount(); i-- > 0;) world.Destroy(bar.Child(i));
  const Handle<Entity> icon = _PointTemplate.Value();
  // A started point counts: 2.5 passes for 0, 1 and 2 and gives three icons, while 0 or less gives
  // none.
  for (int i = 0; value > static_cast<float>(i); ++i) {
    if (i == kMaxIcons) {
      world.GetLog().Warning("UiPointsBar on " + bar.Name() + ": " + std::to_string(kMaxIcons) +
                             " icons drawn, the rest of the value is left out");
      break;
    }
    Entity& copy = world.Instantiate(*icon, &bar);
    copy.GetTransform().SetLocalScale({1, 1, 1});
    copy.GetTransform().SetLocalPosition(_Offset * static_cast<float>(i));
  }
}

VELMORA_REGISTER(UiPointsBar);

}  // namespace Velmora

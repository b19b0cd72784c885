#pragma once
// A row of point icons (hearts, stars): one copy of the icon template for each whole or started
// point of the value, `_Offset` apart. Redrawn, all icons made anew, only when the value changes.
// At most kMaxIcons are drawn, so an endless or huge value cannot hang the game.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiPointsBar : public Component {
  VELMORA_OBJECT(UiPointsBar, Component)
  static void Describe(TypeBuilder<UiPointsBar>& t);

 public:
  static constexpr int kMaxIcons = 1000;

  EntityReference _PointTemplate;  // one point icon
  FloatReference _CurrentPoints;
  Vector3 _Offset{0, 0, 0};  // the spacing of the icons
  float _deltaCurrent = -1;  // the value last drawn

 protected:
  void OnFrame() override;

 private:
  void Redraw(float value);
};

}  // namespace Velmora

#pragma once
// Keyboard and gamepad navigation over a row of buttons, the children of its entity: "Horizontal"
// right (or "Vertical" down) selects the next, left (or up) the one before, wrapping round; the
// marker `_Arraw` moves onto the selected one. "Submit" clicks the selected button and raises
// _SubmitEvent; "Cancel" raises _CancelEvent. Each axis acts once per push: it must come back to 0
// before it acts again, and must rest at 0 for a frame before its first use.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class UiButtonSelectManager : public Component {
  VELMORA_OBJECT(UiButtonSelectManager, Component)
  static void Describe(TypeBuilder<UiButtonSelectManager>& t);

 public:
  bool HorizanthalControl = true;
  bool VerticalControl = true;
  int _index = 0;
  bool _horizanthalReady = false;
  bool _VerticalReady = false;
  bool _SubmitReady = false;
  bool _CancelReady = false;
  Handle<Entity> _Arraw;
  BoundEvent<> _SubmitEvent;
  BoundEvent<> _CancelEvent;

  void Cancel();

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Step(float value, bool& ready, int forward);
  void Select(int index);
  void MoveMarker();
};

}  // namespace Velmora

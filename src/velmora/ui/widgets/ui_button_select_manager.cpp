/*
 * Polls the input axes each frame and turns each push into one action on the row of child
 * entities. Step handles the two direction axes and passes the new index to Select, which wraps it
 * and moves the marker. Submit and Cancel keep the same kind of ready flag inside OnFrame. All
 * four flags start false, so a key still held down when the component first runs does nothing
 * until it is let go.
 */
#include "velmora/ui/widgets/ui_button_select_manager.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/input/input.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/button.h"

namespace Velmora {

void UiButtonSelectManager::Describe(TypeBuilder<UiButtonSelectManager>& t) {
  t.Field("HorizanthalControl", &UiButtonSelectManager::HorizanthalControl)
      .Field("VerticalControl", &UiButtonSelectManager::VerticalControl)
      .RunTime("_index", &UiButtonSelectManager::_index)
      .RunTime("_horizanthalReady", &UiButtonSelectManager::_horizanthalReady)
      .RunTime("_VerticalReady", &UiButtonSelectManager::_VerticalReady)
      .RunTime("_SubmitReady", &UiButtonSelectManager::_SubmitReady)
      .RunTime("_CancelReady", &UiButtonSelectManager::_CancelReady)
      .Field("_Arraw", &UiButtonSelectManager::_Arraw)
      .Field("_SubmitEvent", &UiButtonSelectManager::_SubmitEvent)
      .Field("_CancelEvent", &UiButtonSelectManager::_CancelEvent);
  t.Operation("Cancel", &UiButtonSelectManager::Cancel);
}

// Raises the event directly and leaves the ready flag of the "Cancel" axis alone.
void UiButtonSelectManager::Cancel() { _CancelEvent.Invoke(); }

void UiButtonSelectManager::OnEnable() { MoveMarker(); }

// Copies the child's position at the moment of the call, so the marker does not follow a child
// that moves afterwards.
void UiButtonSelectManager::MoveMarker() {
  Entity& row = GetEntity();
  // An empty row has nothing to point at.
  if (_index < 0 || static_cast<size_t>(_index) >= row.ChildCount()) return;
  _Arraw->GetTransform().SetPosition(
      row.Child(static_cast<size_t>(_index)).GetTransform().Position());
}

void UiButtonSelectManager::Select(int index) {
  const int count = static_cast<int>(GetEntity().ChildCount());
  if (count == 0) return;
  // A C++ remainder keeps the sign of the dividend, so the count is added before the second one.
  // With four children, -1 becomes 3 and 4 becomes 0.
  _index = ((index % count) + count) % count;
  MoveMarker();
}

// `forward` is the index change for a positive value, and a negative value takes the opposite.
// Both directions share one flag, so swinging from one side to the other without a frame at
// exactly 0 counts as a single push.
void UiButtonSelectManager::Step(float value, bool& ready, int forward) {
  if (value > 0 && ready) {
    ready = false;
    Select(_index + forward);
  } else if (value < 0 && ready) {
    ready = false;
    Select(_index - forward);
  } else if (value == 0 && !ready) {
    ready = true;
  }
}

void UiButtonSelectManager::OnFrame() {
  Input& input = GetWorld().GetService<Input>();
  // The two axes have separate flags and both may step in one frame: right and up together go one
  // on and one back, ending where they began.
  if (HorizanthalControl) Step(input.GetAxis("Horizontal"), _horizanthalReady, 1);
  if (VerticalControl) Step(input.GetAxis("Vertical"), _VerticalReady, -1);  // up goes back

  const float submit = input.GetAxis("Submit");
  if (submit > 0 && _SubmitReady) {
    // Cleared before the click, so a throw below is not repeated on every frame while the key is
    // held.
    _SubmitReady = false;
    Entity& row = GetEntity();
    // Children may have gone since the last selection. The click is then skipped, but
    // `_SubmitEvent` is still raised.
    if (_index >= 0 && static_cast<size_t>(_index) < row.ChildCount()) {
      Button* button = row.Child(static_cast<size_t>(_index)).GetComponent<Button>();
      if (!button) throw MissingReference("Button on the selected child");
      button->Click();
    }
    _SubmitEvent.Invoke();
  } else if (submit == 0 && !_SubmitReady) {
    _SubmitReady = true;
  }

  const float cancel = input.GetAxis("Cancel");
  if (cancel > 0 && _CancelReady) {
    _CancelReady = false;
    _CancelEvent.Invoke();
  } else if (cancel == 0 && !_CancelReady) {
    _CancelReady = true;
  }
}

VELMORA_REGISTER(UiButtonSelectManager);

}  // namespace Velmora

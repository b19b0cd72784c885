#include "velmora/ui/widgets/ui_progress_bar.h"

#include <algorithm>

#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/ui/widgets/bar_fill.h"

namespace Velmora {

void UiProgressBar::Describe(TypeBuilder<UiProgressBar>& t) {
  t.Field("_CurrentValue", &UiProgressBar::_CurrentValue)
      .Field("_MaxValue", &UiProgressBar::_MaxValue)
      .Field("_AutoRefill", &UiProgressBar::_AutoRefill)
      .Field("_RefilSpeed", &UiProgressBar::_RefilSpeed)
      .Field("_UiBar", &UiProgressBar::_UiBar);
}

void UiProgressBar::OnFrame() {
  const float max = _MaxValue.Value();
  const float current = _CurrentValue.Value();
  _UiBar->fillAmount = BarFill(current, max);
  if (_AutoRefill.Value()) {
    const float next = current + _RefilSpeed.Value() * GetTime().DeltaTime();
    _CurrentValue.SetValue(std::clamp(next, 0.f, std::max(max, 0.f)));
  }
}

VELMORA_REGISTER(UiProgressBar);

}  // namespace Velmora

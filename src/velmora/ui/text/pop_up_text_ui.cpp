#include "velmora/ui/text/pop_up_text_ui.h"

#include <algorithm>

#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void PopUpTextUi::Describe(TypeBuilder<PopUpTextUi>& t) { t.RunTime("_tang", &PopUpTextUi::_tang); }

void PopUpTextUi::OnEnable() {
  _tang = 0;
  // Small from the moment it shows, not at the size its last use ended with or the template's.
  GetTransform().SetLocalScale({0, 0, 0});
}

void PopUpTextUi::OnFrame() {
  if (_tang >= 0.5f) {
    GetEntity().SetActive(false);
    return;
  }
  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + transform.Up());
  const float s = _tang < 0.2f ? _tang / 0.2f : std::clamp((0.5f - _tang) / 0.2f, 0.f, 1.f);
  transform.SetLocalScale(Vector3{1, 1, 1} * s);
  _tang += GetTime().DeltaTime();
}

VELMORA_REGISTER(PopUpTextUi);

}  // namespace Velmora

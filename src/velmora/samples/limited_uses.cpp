#include "velmora/samples/limited_uses.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(LimitedUses);

void LimitedUses::Describe(TypeBuilder<LimitedUses>& t) {
  t.Field("_Uses", &LimitedUses::_Uses)
      .Field("_Left", &LimitedUses::_Left)
      .Field("_OnUse", &LimitedUses::_OnUse);
  t.Operation("Use", &LimitedUses::Use);
}

void LimitedUses::Use() {
  if (_Left.Value() <= 0) return;
  _Left.SetValue(_Left.Value() - 1);
  _OnUse.Invoke();
}

}  // namespace Velmora

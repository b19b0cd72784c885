/*
 * Raises the enter or exit event when the touching entity's tag equals the current text of the
 * name reference. Enter and exit are judged separately, so a tag or name changed in between can
 * leave an enter without its exit.
 */
#include "velmora/core/triggers/trigger_tag_3d.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void TriggerTag3D::Describe(TypeBuilder<TriggerTag3D>& t) {
  t.Field("_TagName", &TriggerTag3D::_TagName)
      .Field("_OnTrggierEnter", &TriggerTag3D::_OnTrggierEnter)
      .Field("_OnVolumeExit", &TriggerTag3D::_OnVolumeExit);
}
void TriggerTag3D::OnTriggerEnter3D(Entity& other) {
  if (other.Tag() == _TagName.Value()) _OnTrggierEnter.Invoke();
}
void TriggerTag3D::OnTriggerExit3D(Entity& other) {
  if (other.Tag() == _TagName.Value()) _OnVolumeExit.Invoke();
}

VELMORA_REGISTER(TriggerTag3D);

}  // namespace Velmora

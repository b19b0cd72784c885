/*
 * Tests the touching entity's layer against the mask on enter and again on exit, so an entity
 * whose layer changes inside the volume can pass one test and fail the other.
 */
#include "velmora/core/triggers/trigger_layer_2d.h"

#include "velmora/core/triggers/trigger_filters.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void TriggerLayer2D::Describe(TypeBuilder<TriggerLayer2D>& t) {
  t.Field("_Mask", &TriggerLayer2D::_Mask)
      .Field("OnTrggierEnter", &TriggerLayer2D::OnTrggierEnter)
      .Field("OnVolumeExit", &TriggerLayer2D::OnVolumeExit);
}
void TriggerLayer2D::OnTriggerEnter2D(Entity& other) {
  // Mask 5 has bits 0 and 2 set, so layers 0 and 2 pass and layer 1 does not.
  if (TriggerFilters::LayerInMask(_Mask, other.Layer())) OnTrggierEnter.Invoke();
}
void TriggerLayer2D::OnTriggerExit2D(Entity& other) {
  if (TriggerFilters::LayerInMask(_Mask, other.Layer())) OnVolumeExit.Invoke();
}

VELMORA_REGISTER(TriggerLayer2D);

}  // namespace Velmora

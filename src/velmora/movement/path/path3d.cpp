/*
 * Registers Path3D and describes its fields for reflection; no movement happens here.
 */
#include "velmora/movement/path/path3d.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(Path3D);

void Path3D::Describe(TypeBuilder<Path3D>& t) {
  t.Field("Points", &Path3D::Points).Field("ClosePath", &Path3D::ClosePath);
}

}  // namespace Velmora

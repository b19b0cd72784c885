/*
 * Registers Path and describes its point list for reflection.
 */
#include "velmora/movement/path/path.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(Path);

void Path::Describe(TypeBuilder<Path>& t) { t.Field("Points", &Path::Points); }

}  // namespace Velmora

#include "velmora/host/ui/safe_area.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(SafeArea);

}  // namespace Velmora

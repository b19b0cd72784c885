#include "velmora/host/ui/layout_exempt.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(LayoutExempt);

}  // namespace Velmora

#include "velmora/worldgen/doors/door_manager.h"

#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

WorldInstance<DoorManager> DoorManager::_Instance;

VELMORA_REGISTER(DoorManager);

void DoorManager::Describe(TypeBuilder<DoorManager>& t) {
  t.KeptAcrossScenes();
  t.Field("DoorName", &DoorManager::DoorName);
}

void DoorManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

}  // namespace Velmora

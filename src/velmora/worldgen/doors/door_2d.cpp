#include "velmora/worldgen/doors/door_2d.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/doors/door_manager.h"

namespace Velmora {

VELMORA_REGISTER(Door2D);

void Door2D::Describe(TypeBuilder<Door2D>& t) {
  t.Needs("DoorManager", "to remember which door the hero came through");
  t.Field("_DoorName", &Door2D::_DoorName)
      .Field("_OutPutSceneName", &Door2D::_OutPutSceneName)
      .Field("_OutPutDoorName", &Door2D::_OutPutDoorName)
      .Field("_Player", &Door2D::_Player)
      .Field("_SpawnPos", &Door2D::_SpawnPos);
}

void Door2D::OnFirstFrame() {
  const std::string& arriving = DoorManager::_Instance->DoorName;
  // Before any door was used no name is held, so no door (not even an unnamed one) moves the hero.
  if (arriving.empty() || arriving != _DoorName) return;
  _Player.Value()->GetTransform().SetPosition(_SpawnPos->GetTransform().Position());
}

void Door2D::Enter(Entity& other) {
  if (&other != _Player.Value().TryGet()) return;
  GetWorld().LoadScene(_OutPutSceneName);
  DoorManager::_Instance->DoorName = _OutPutDoorName;
}

}  // namespace Velmora

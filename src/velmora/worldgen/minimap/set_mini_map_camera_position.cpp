/*
 * Moves the camera over the current hero every frame, and leaves it where it is while there is no
 * hero.
 */
#include "velmora/worldgen/minimap/set_mini_map_camera_position.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/core/game/current_hero.h"

namespace Velmora {

VELMORA_REGISTER(SetMiniMapCameraPosition);

void SetMiniMapCameraPosition::OnFrame() {
  Entity* hero = CurrentHero();
  if (!hero) return;
  const Vector3 target = hero->GetTransform().Position();
  Transform& placement = GetTransform();
  placement.SetPosition(target + Vector3(0, kHeight, 0));
  placement.LookAt(target);
  // The roll is set after LookAt, keeping the x and y angles it gave.
  const Vector3 angles = placement.EulerAngles();
  placement.SetEulerAngles(Vector3(angles.x, angles.y, -45));
}

}  // namespace Velmora

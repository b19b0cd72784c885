/*
 * Two unrelated facing components: one derives its heading from the change in position between
 * frames, the other turns to a camera found through the game manager.
 */
#include "velmora/movement/follow/look_moving_direction.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {

VELMORA_REGISTER(LookMovingDirection);
VELMORA_REGISTER(LookToCamera);

void LookMovingDirection::Describe(TypeBuilder<LookMovingDirection>& t) {
  t.RunTime("_deltaPos", &LookMovingDirection::_deltaPos);
}

// Starting from the current position keeps a move made while disabled from counting as motion.
void LookMovingDirection::OnEnable() { _deltaPos = GetTransform().Position(); }

void LookMovingDirection::OnFrame() {
  Transform& t = GetTransform();
  const Vector3 position = t.Position();
  // Below this distance there is no usable direction, so the last facing is kept.
  if (Math::Distance(position, _deltaPos) >= kMoveEpsilon) {
    t.SetRotation(Math::LookRotation(position - _deltaPos, Math::kUp));
  }
  _deltaPos = position;
}

void LookToCamera::OnFrame() {
  GameManager* manager = GameManager::_Instance.TryGet();
  Component* camera = manager ? manager->_MainCam.TryGet() : nullptr;
  if (!camera) return;
  GetTransform().LookAt(camera->GetTransform().Position(), Math::kUp);
}

}  // namespace Velmora

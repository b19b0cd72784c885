#pragma once
// Faces the entity along its motion since the last frame, height included, so a falling entity
// points down.
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class LookMovingDirection : public Component {
  VELMORA_OBJECT(LookMovingDirection, Component)
  static void Describe(TypeBuilder<LookMovingDirection>& t);

 public:
  static constexpr float kMoveEpsilon = 0.00001f;
  Vector3 _deltaPos{0, 0, 0};

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

class LookToCamera : public Component {
  VELMORA_OBJECT(LookToCamera, Component)
  static void Describe(TypeBuilder<LookToCamera>&) {}

 protected:
  // Turns to look at the game manager's main camera while there is one.
  void OnFrame() override;
};

}  // namespace Velmora

#pragma once
// The camera rig of the 3D top-down game. It looks down at the hero at 45 degrees from the side
// of negative x and z, from _GameStateYDistance along the view (_CinamaticYDistance while the game
// screen shows a cinematic, eased in). While the game manager has a boss it glides for a second to
// the midpoint of hero and boss and tracks that, and glides back when the boss is gone. The look
// point follows at once in x and z and smoothly in height, except for jumps of more than
// kHeightSnap. A scene singleton: a second rig destroys its own entity.
#include "velmora/core/timing/wait.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class TopDownCameraFollowerManager : public Component {
  VELMORA_OBJECT(TopDownCameraFollowerManager, Component)
  static void Describe(TypeBuilder<TopDownCameraFollowerManager>& t);

 public:
  enum class CameraStateEnum : int { none = 0, solo = 1, soloToBoss = 2, boss = 3, bossToSolo = 4 };

  static constexpr float kDistanceEase = 5;
  static constexpr float kHeightEase = 2;
  static constexpr float kHeightSnap = 10;
  static constexpr float kTransitionTime = 1;
  // The world forward turned by the Euler angles (-45, 225, 0).
  static constexpr Vector3 kViewDirection{-0.5f, 0.70710677f, -0.5f};

  static WorldInstance<TopDownCameraFollowerManager> _Instance;  // owned by the world

  float _GameStateYDistance = 0;
  float _CinamaticYDistance = 0;
  float _CurrentYDistance = 0;
  CameraStateEnum _State = CameraStateEnum::solo;
  Vector3 _target{0, 0, 0};
  float _deltaY = 0;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void EaseDistance(float towards, float delta);
  // Starts the one-second glide from _target towards `destination` (re-read every frame).
  template <class Destination>
  void Glide(Destination destination, CameraStateEnum then);
};

}  // namespace Velmora

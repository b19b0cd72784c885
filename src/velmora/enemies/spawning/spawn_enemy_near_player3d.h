#pragma once
// A roaming spawner: once enough time has passed since the last ring and the hero has travelled
// far enough from where it stood then, rings the hero with up to eight enemies placed on the
// ground ("Ground"-tagged volumes) around it. Both thresholds are drawn anew for every period.
#include <vector>

#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class SpawnEnemyNearPlayer3D : public Component {
  VELMORA_OBJECT(SpawnEnemyNearPlayer3D, Component)
  static void Describe(TypeBuilder<SpawnEnemyNearPlayer3D>& t);

  static constexpr const char* kGroundTag = "Ground";
  static constexpr float kRayHeight = 1;  // the rays start this far above the hero

  float _MaxRefreshDistance = 0;
  float _MinRefreshDistance = 0;
  float _refreshDistance = 0;
  float _MaxRefreshTime = 0;
  float _MinRefreshTime = 0;
  float _refreshTime = 0;
  float _tang = 0;
  Vector3 _deltaPos{0, 0, 0};
  bool _init = false;
  FloatReference _DistanceFromPlayer;  // radius of the ring
  std::vector<EntityReference> _Enemys;

 protected:
  void OnFrame() override;

 private:
  void DrawPeriod();
  void SpawnRing();
};

}  // namespace Velmora

#pragma once
// A spawn marker: a 3D trigger volume with something the camera can see. Registered with the
// enemy manager from the first frame after it is enabled until it is disabled or used; the hero
// walking into it asks the manager for a pack.
#include "velmora/host/scene/component.h"

namespace Velmora {

class EnemySpawnerAgent3D : public Component {
  VELMORA_OBJECT(EnemySpawnerAgent3D, Component)
  static void Describe(TypeBuilder<EnemySpawnerAgent3D>& t);

  bool _init = false;
  bool _VisibleToCamera = false;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora

#pragma once
// A shooter without a projectile: drops a pooled copy of any template at a point on a steady
// rhythm (while on screen, unless it may spawn off screen) or on demand. The period is read every
// frame.
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class AutoSpawner : public Component {
  VELMORA_OBJECT(AutoSpawner, Component)
  static void Describe(TypeBuilder<AutoSpawner>& t);

 public:
  bool ShootOutsideTheCamera = false;
  bool IsVisible = false;  // run time
  bool Auto = false;
  EntityReference _Template;
  Handle<Entity> _SpawnPoint;
  float _fireRateTang = 0;
  FloatReference _SpawnRate;  // seconds between spawns
  BoundEvent<> SpawnCallBackEvent;

  void Spawn();

 protected:
  void OnFrame() override;
  void OnBecameVisible() override { IsVisible = true; }
  void OnBecameInvisible() override { IsVisible = false; }
};

}  // namespace Velmora

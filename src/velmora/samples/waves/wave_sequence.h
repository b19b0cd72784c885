#pragma once
// Sample glue: waves of enemies sent one after another. Each entry of _Waves is a group, switched
// off in the scene, whose characters make one wave: after _FirstDelay (then _Gap once a wave is
// down) the next group is switched on, _Wave says which it is, and once every character under it
// is dead or switched off the next one follows; after the last, _OnAllCleared is raised. Shared by
// the shooter and the arena. Nothing is allocated while it runs.
#include <vector>

#include "velmora/core/values/int_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class WaveSequence : public Component {
  VELMORA_OBJECT(WaveSequence, Component)
  static void Describe(TypeBuilder<WaveSequence>& t);

 public:
  std::vector<Handle<Entity>> _Waves;
  float _FirstDelay = 1;
  float _Gap = 3;
  IntReference _Wave;  // the wave under way, from 1; 0 before the first
  BoundEvent<> _OnAllCleared;

  int _index = 0;         // the wave under way or next
  bool _running = false;  // a wave is under way
  bool _done = false;
  float _tang = 0;

  // Whether any character under `group` (itself included) is switched on and alive.
  static bool AnyoneStanding(const Entity& group);

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace Velmora

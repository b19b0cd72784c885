#pragma once
// Sample glue for the arena's strike buttons and keys: Strike turns _Hero to _Side (-1 left,
// 1 right) and puts a pooled copy of _Slash (a damage volume) _Reach units that way, at most once
// every _Cooldown seconds, so tapping faster does not hit more.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class ArenaStrike2D : public Component {
  VELMORA_OBJECT(ArenaStrike2D, Component)
  static void Describe(TypeBuilder<ArenaStrike2D>& t);

 public:
  Handle<Entity> _Hero;
  Handle<Entity> _Slash;  // the template
  int _Side = 1;
  float _Reach = 1.4f;
  float _Cooldown = 0.45f;

  float _ready = 0;  // the time from which the next strike is allowed

  void Strike();
};

}  // namespace Velmora

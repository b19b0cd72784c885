#pragma once
// Where a character's heal number goes. The character model calls it at the moment it heals; the
// screen that shows floating numbers, in a layer above, takes the role for its world.
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class IHealTextDisplay {
 public:
  virtual ~IHealTextDisplay() = default;
  virtual void CreateHealText(float value, Entity& entity) = 0;
};

struct HealTextDisplay {
  // Missing, as the manager that usually holds it would be: the heal then ends in a fault.
  static inline WorldRole<IHealTextDisplay> _Role{"EnemyManagerUi"};
};

}  // namespace Velmora

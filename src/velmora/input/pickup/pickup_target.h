#pragma once
// Whether something lies near the hero for the pick-up button to pick up. The skill book takes
// the role for its world; without one there is nothing to pick up.
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class IPickupTarget {
 public:
  virtual ~IPickupTarget() = default;
  virtual bool HasPickupTarget() const = 0;
};

struct PickupTarget {
  static inline WorldRole<IPickupTarget> _Role{"EasySkillManager"};
};

}  // namespace Velmora

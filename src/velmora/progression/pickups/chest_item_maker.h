#pragma once
// Where an opened chest's item comes from: the skill book makes a skill item at the chest. The
// manager that makes them takes the role for its world; without one, opening a chest is a fault.
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class IChestItemMaker {
 public:
  virtual ~IChestItemMaker() = default;
  // Makes the item above `chest`.
  virtual void CreateItem(Entity& chest) = 0;
};

struct ChestItemMaker {
  static inline WorldRole<IChestItemMaker> _Role{"EasySkillManager"};
};

}  // namespace Velmora

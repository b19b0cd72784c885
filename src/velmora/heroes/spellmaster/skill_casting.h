#pragma once
// What the spell-master hero needs of the skill book that holds its skills: the active slot it
// casts, and the animation and use sound of the skill equipped there. The skill book takes the
// role for its world.
#include <memory>
#include <optional>
#include <string>

#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

struct SkillCast {
  std::string animation;                // the hero's animation state for the skill
  std::shared_ptr<AudioClip> useSound;  // may be null
};

class ISkillCasting {
 public:
  virtual ~ISkillCasting() = default;
  virtual int ActiveSlot() const = 0;
  virtual void SetActiveSlot(int slot) = 0;
  // The skill of the active slot; none outside a cast or for an empty slot.
  virtual std::optional<SkillCast> ActiveSlotCast() const = 0;
};

struct SkillCasting {
  static inline WorldRole<ISkillCasting> _Role{"EasySkillManager"};
};

}  // namespace Velmora

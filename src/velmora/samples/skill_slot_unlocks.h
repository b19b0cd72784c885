#pragma once
// Sample glue: opens the skill slots the player's level has reached, in both skill models. Once
// the skill book and the skill-slot manager have loaded their sections, it sets the book's slot
// flags for the levels given here and runs the slot manager's level rule, then rests.
#include "velmora/host/scene/component.h"

namespace Velmora {

class SkillSlotUnlocks : public Component {
  VELMORA_OBJECT(SkillSlotUnlocks, Component)
  static void Describe(TypeBuilder<SkillSlotUnlocks>& t);

 public:
  int _Slot0Level = 1;
  int _Slot1Level = 1;
  int _Slot2Level = 1;

 protected:
  void OnFrame() override;

 private:
  bool _done = false;
};

}  // namespace Velmora

#pragma once
// Sample glue: the character on this entity grants the player experience and coins when it dies.
// A level spans level x 1000 experience (as the experience bar reads it); experience beyond the
// span carries over into the next level.
#include "velmora/host/scene/component.h"

namespace Velmora {

class KillReward : public Component {
  VELMORA_OBJECT(KillReward, Component)
  static void Describe(TypeBuilder<KillReward>& t);

 public:
  float _Experience = 100;
  int _Coins = 1;

  // Adds the reward to the player record; nothing while there is no game manager.
  void Grant();

 protected:
  void OnCreate() override;
};

}  // namespace Velmora

#pragma once
// The reward window: while rewards are queued it takes the game screen to its reward state as
// soon as the game is in normal play, shows the child of _RewardsParent named after the front
// reward, and the accept button takes that reward off the queue. After the last one, back to play.
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Button;

class RewardManagerUi : public Component {
  VELMORA_OBJECT(RewardManagerUi, Component)
  static void Describe(TypeBuilder<RewardManagerUi>& t);

 public:
  Handle<Entity> _RewardsParent;  // one child per possible reward, named after it
  Handle<Button> _AcceptButton;

  void Accept();

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

#pragma once
// A character who speaks at quest steps. While it is on screen and no cinematic holds the screen,
// the hero's coming within 8 units opens its conversation of the current step once per approach;
// a conversation that completes the step opens only while the step's quest is under way.
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/progression/quests/quest_agent_name.h"

namespace Velmora {

class QuestAgent : public Component {
  VELMORA_OBJECT(QuestAgent, Component)
  static void Describe(TypeBuilder<QuestAgent>& t);

 public:
  using QuestAgentNameEnum = ::Velmora::QuestAgentNameEnum;

  static constexpr float kTalkDistance = 8;
  static constexpr float kTurnTime = 0.5f;

  QuestAgentNameEnum _Agent = QuestAgentNameEnum::None;

 protected:
  void OnFrame() override;
  void OnBecameVisible() override { _inScreen = true; }
  void OnBecameInvisible() override { _inScreen = false; }

 private:
  bool _inScreen = false;
  bool _inPreggress = false;

  void FaceEachOther(Entity& hero);
};

}  // namespace Velmora

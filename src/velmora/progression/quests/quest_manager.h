#pragma once
// The one chain of quest steps. The player record's section "QuestManager" keeps the current step
// and whether its quest was accepted; the designer lists, per step, what each agent says. The step
// decides which markers are active in every loaded scene and where the navigation line points.
#include <string>
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/progression/quests/quest_agent_name.h"

namespace Velmora {

class QuestManager : public Component {
  VELMORA_OBJECT(QuestManager, Component)
  static void Describe(TypeBuilder<QuestManager>& t);

 public:
  static constexpr const char* kSectionName = "QuestManager";

  enum class QuestStateEnum : int { Idle = 0, Start = 1 };

  // The saved section.
  class QuestManagerClass {
    VELMORA_RECORD(QuestManagerClass)
    static void Describe(TypeBuilder<QuestManagerClass>& t);

    int _CurrentQuestIndex = 0;
    QuestStateEnum _QuestState = QuestStateEnum::Idle;
  };

  // One conversation.
  class QuestClass {
    VELMORA_RECORD(QuestClass)
    static void Describe(TypeBuilder<QuestClass>& t);

    using Agent = QuestAgentNameEnum;

    Agent _Agent = Agent::None;
    bool _IsQuest = false;
    std::string _QuestTitle;
    std::vector<std::string> _Dialogs;
    std::string _Reward;  // empty: none
    Agent _DestinationAgent = Agent::None;
    bool _CustomDestination = false;
    bool _CompleteCurrentQuestWhenMeet = false;
  };

  // One step.
  class QuestPerentClass {
    VELMORA_RECORD(QuestPerentClass)
    static void Describe(TypeBuilder<QuestPerentClass>& t);

    std::vector<QuestClass> _Conversations;
  };

  static WorldInstance<QuestManager> _Instance;  // owned by the world

  QuestManagerClass _QuestData;
  bool _init = false;
  std::vector<QuestPerentClass> _QuestList;

  QuestStateEnum Get_QuestState() const { return _QuestData._QuestState; }
  void Set_QuestState(QuestStateEnum state) { _QuestData._QuestState = state; }

  // The live manager once it has read its section, or null.
  static QuestManager* Ready();

  const QuestClass* GetCurrentQuestData() const;
  const QuestClass* GetQuestDataOfIndex(int value) const;
  const QuestClass* GetCurrentQuestDataOfAgent(QuestClass::Agent _name) const;
  // The next step, unaccepted, whatever the state of this one.
  void CompleteCurrentQuest();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  int _deltaCurrentIndex = -1;
  QuestStateEnum _deltaState = QuestStateEnum::Idle;
  int _deltaCurrentIndexForNavigation = -1;
  QuestStateEnum _deltaStateForNavigation = QuestStateEnum::Idle;

  void Initialise();
  void Save();
  void CheckLoaded();
  void ActivationPass();
  void UpdateNavigationTarget();
};

using QuestStateEnum = QuestManager::QuestStateEnum;

}  // namespace Velmora

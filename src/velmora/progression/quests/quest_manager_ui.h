#pragma once
// The dialogue panel and the quest side panel. A conversation types out one character at most
// every second frame; Next shows the following line, and after the last one offers the quest (or
// returns to play), queues the conversation's reward and may complete the step, once per
// conversation. The side panel shows the quest under way, or the last one completed.
#include <optional>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"
#include "velmora/progression/quests/quest_manager.h"

namespace Velmora {

class Button;
class Image;
class Text;

class QuestManagerUi : public Component {
  VELMORA_OBJECT(QuestManagerUi, Component)
  static void Describe(TypeBuilder<QuestManagerUi>& t);

 public:
  static constexpr float kLetterTime = 0.01f;

  static WorldInstance<QuestManagerUi> _Instance;  // owned by the world

  Handle<Button> _NextButton;
  Handle<Text> _AgentName;
  Handle<Text> _QuestDialog;
  Handle<Button> _AcceptQuestButton;
  Handle<Button> _CancelQuestButton;
  Handle<Text> _QuestTitleText;
  Handle<Image> _QuestComplete;
  Handle<Image> _QuestProcess;

  void SetQuestDialogs(const QuestManager::QuestClass& _value);
  void NextDialog();
  void AcceptQuest();
  void CancelQuest();

  bool Typing() const { return _startEffect; }
  int CurrentLine() const { return _currentDialogIndex; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::optional<QuestManager::QuestClass> _CurrentQuestData;
  int _currentDialogIndex = 0;
  bool _startEffect = false;
  float _effectTang = 0;
  int _effectLetterIndex = 0;
  int _deltaQuestIndex = -1;
  QuestStateEnum _deltaQuestState = QuestStateEnum::Idle;
  // The last line's end was handled: a further Next must not queue the reward or complete the
  // step again.
  bool _finished = false;

  void StartTypewriter();
  void Typewriter();
  void SidePanel();
  void ReturnToPlay();
};

}  // namespace Velmora

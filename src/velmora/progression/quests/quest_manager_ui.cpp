#include "velmora/progression/quests/quest_manager_ui.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"
#include "velmora/progression/levels/reward_manager.h"
#include "velmora/progression/screens/game_manager_ui.h"

namespace Velmora {

WorldInstance<QuestManagerUi> QuestManagerUi::_Instance;

namespace {

// Harry gives "Harry"; a value with no registered name, such as 9, gives "9", so the speaker line
// is never blank for lack of a name.
std::string AgentDisplayName(QuestAgentNameEnum agent) {
  const EnumNames* names = EnumNameRegistry::Find(typeid(QuestAgentNameEnum));
  const std::string* name = names ? names->NameOf(static_cast<int64_t>(agent)) : nullptr;
  return name ? *name : std::to_string(static_cast<int>(agent));
}

// An unset or vanished mark is skipped, so a panel can do without one.
void ShowQuestMark(const Handle<Image>& mark, bool shown) {
  if (Image* image = mark.TryGet()) image->GetEntity().SetActive(shown);
}

}  // namespace

void QuestManagerUi::Describe(TypeBuilder<QuestManagerUi>& t) {
  t.Needs("QuestManager", "to follow and change the quest steps");
  t.Field("_NextButton", &QuestManagerUi::_NextButton)
      .Field("_AgentName", &QuestManagerUi::_AgentName)
      .Field("_QuestDialog", &QuestManagerUi::_QuestDialog)
      .Field("_AcceptQuestButton", &QuestManagerUi::_AcceptQuestButton)
      .Field("_CancelQuestButton", &QuestManagerUi::_CancelQuestButton)
      .RunTime("_currentDialogIndex", &QuestManagerUi::_currentDialogIndex)
      .RunTime("_startEffect", &QuestManagerUi::_startEffect)
      .RunTime("_effectTang", &QuestManagerUi::_effectTang)
      .RunTime("_effectLetterIndex", &QuestManagerUi::_effectLetterIndex)
      .RunTime("_deltaQuestIndex", &QuestManagerUi::_deltaQuestIndex)
      .RunTime("_deltaQuestState", &QuestManagerUi::_deltaQuestState)
      .Field("_QuestTitleText", &QuestManagerUi::_QuestTitleText)
      .Field("_QuestComplete", &QuestManagerUi::_QuestComplete)
      .Field("_QuestProcess", &QuestManagerUi::_QuestProcess);
  t.Operation("NextDialog", &QuestManagerUi::NextDialog);
}

void QuestManagerUi::OnCreate() {
  // The first panel created keeps the role; a later one leaves it alone.
  if (!_Instance) _Instance = *this;
}

void QuestManagerUi::OnFirstFrame() {
  // Accept and cancel are wired later, in `NextDialog`, when a quest is actually offered.
  _NextButton->onClick.AddListener(this, &QuestManagerUi::NextDialog);
}

// Starts a conversation from scratch, even if another is still being typed.
void QuestManagerUi::SetQuestDialogs(const QuestManager::QuestClass& _value) {
  // The previous conversation may have ended with its offer still showing.
  _AcceptQuestButton->GetEntity().SetActive(false);
  _CancelQuestButton->GetEntity().SetActive(false);
  _AgentName->text = AgentDisplayName(_value._Agent);
  // A copy is kept, so the conversation stays whole even when its own completion moves the chain
  // to another step.
  _CurrentQuestData = _value;
  _currentDialogIndex = 0;
  // Allows this conversation's reward and completion to happen once, even if the same one was
  // played before.
  _finished = false;
  StartTypewriter();
}

void QuestManagerUi::StartTypewriter() {
  _QuestDialog->text.clear();
  _effectTang = 0;
  _effectLetterIndex = 0;
  _startEffect = true;
}

void QuestManagerUi::OnFrame() {
  if (_startEffect) Typewriter();
  SidePanel();
}

void QuestManagerUi::Typewriter() {
  // `_startEffect` is raised only after a conversation has been stored, so the optional holds a
  // value here.
  const std::vector<std::string>& lines = _CurrentQuestData->_Dialogs;
  // Tests the line before the letter, since the second test indexes into `lines`. A conversation
  // without lines stops here at once, as does an empty line.
  if (_currentDialogIndex >= static_cast<int>(lines.size()) ||
      _effectLetterIndex >= static_cast<int>(lines[_currentDialogIndex].size())) {
    _startEffect = false;
    return;
  }
  // A frame either adds time or writes a letter, never both. At 16 ms a frame, the first frame
  // brings the timer to 0.016 and the second writes; at 4 ms, three frames reach 0.012 and the
  // fourth writes. Time beyond the limit is dropped, so long frames do not produce several
  // letters.
  if (_effectTang < kLetterTime) {
    _effectTang += GetTime().DeltaTime();
    return;
  }
  _effectTang = 0;
  _QuestDialog->text += lines[_currentDialogIndex][_effectLetterIndex];
  ++_effectLetterIndex;
}

void QuestManagerUi::NextDialog() {
  if (!_CurrentQuestData || _finished) return;
  const QuestManager::QuestClass& conversation = *_CurrentQuestData;
  if (_currentDialogIndex + 1 < static_cast<int>(conversation._Dialogs.size())) {
    ++_currentDialogIndex;
    StartTypewriter();
    return;
  }
  _finished = true;
  if (conversation._IsQuest) {
    Button& accept = *_AcceptQuestButton;
    Button& cancel = *_CancelQuestButton;
    accept.GetEntity().SetActive(true);
    cancel.GetEntity().SetActive(true);
    // Removing before adding keeps a single subscription. Without it, each quest offered would add
    // another one, and a click would run the handler several times.
    accept.onClick.RemoveListener(this, &QuestManagerUi::AcceptQuest);
    accept.onClick.AddListener(this, &QuestManagerUi::AcceptQuest);
    cancel.onClick.RemoveListener(this, &QuestManagerUi::CancelQuest);
    cancel.onClick.AddListener(this, &QuestManagerUi::CancelQuest);
  } else {
    ReturnToPlay();
  }
  // The reward and the completion below belong to reaching the end of the talk; they do not wait
  // for the player to accept or cancel.
  if (!conversation._Reward.empty()) RewardManager::_Instance->AddRewardItem(conversation._Reward);
  if (conversation._CompleteCurrentQuestWhenMeet) QuestManager::_Instance->CompleteCurrentQuest();
}

void QuestManagerUi::AcceptQuest() {
  ReturnToPlay();
  // Applies to whichever step is current at the click. The manager's next frame then updates
  // markers and navigation, and the side panel sees the new state by itself.
  QuestManager::_Instance->Set_QuestState(QuestStateEnum::Start);
  if (SoundManager* sound = SoundManager::_Instance.TryGet()) sound->Quest();
  _AcceptQuestButton->GetEntity().SetActive(false);
  _CancelQuestButton->GetEntity().SetActive(false);
}

// Leaves the quest state as it was, so the step stays unaccepted if it was so before.
void QuestManagerUi::CancelQuest() {
  ReturnToPlay();
  _AcceptQuestButton->GetEntity().SetActive(false);
  _CancelQuestButton->GetEntity().SetActive(false);
}

void QuestManagerUi::ReturnToPlay() {
  if (GameManagerUi* screen = GameManagerUi::_Instance.TryGet()) screen->SetGameState();
}

// Refreshes on a change of step or state; the remembered index of -1 forces the first refresh.
void QuestManagerUi::SidePanel() {
  QuestManager* quests = QuestManager::Ready();
  if (!quests) return;
  const int index = quests->_QuestData._CurrentQuestIndex;
  const QuestStateEnum state = quests->Get_QuestState();
  if (index == _deltaQuestIndex && state == _deltaQuestState) return;
  if (state == QuestStateEnum::Start) {
    const QuestManager::QuestClass* quest = quests->GetCurrentQuestData();
    _QuestTitleText->text = quest ? quest->_QuestTitle : "";
    ShowQuestMark(_QuestProcess, true);
    ShowQuestMark(_QuestComplete, false);
  } else {
    // Outside Start, the panel looks one step back. At step 3 it shows the title of step 2's quest
    // with the complete mark; at step 0 the lookup gets -1, returns null, and the title is emptied
    // with both marks hidden. The same happens when the step before had no quest.
    const QuestManager::QuestClass* previous = quests->GetQuestDataOfIndex(index - 1);
    _QuestTitleText->text = previous ? previous->_QuestTitle : "";
    ShowQuestMark(_QuestComplete, previous != nullptr);
    ShowQuestMark(_QuestProcess, false);
  }
  _deltaQuestIndex = index;
  _deltaQuestState = state;
}

VELMORA_REGISTER(QuestManagerUi);

}  // namespace Velmora

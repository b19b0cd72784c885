#include "velmora/progression/quests/quest_manager.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/movement/navigation/navigation_manager.h"
#include "velmora/progression/levels/saved_section.h"
#include "velmora/progression/quests/quest_agent.h"
#include "velmora/progression/quests/quest_markers.h"

namespace Velmora {

VELMORA_ENUM_NAMES(QuestManager::QuestStateEnum, Idle, Start);
// `AgentDisplayName` in the dialogue panel looks these names up, so they are text the player
// reads. An enumerator left out of this list would be shown as its number.
VELMORA_ENUM_NAMES(QuestAgentNameEnum, None, Christoper, Harry, Farmer, BookOfDead);

WorldInstance<QuestManager> QuestManager::_Instance;

// These two values make up the record that `Save` writes and `Initialise` reads back.
void QuestManager::QuestManagerClass::Describe(TypeBuilder<QuestManagerClass>& t) {
  t.Field("_CurrentQuestIndex", &QuestManagerClass::_CurrentQuestIndex)
      .Field("_QuestState", &QuestManagerClass::_QuestState);
}

void QuestManager::QuestClass::Describe(TypeBuilder<QuestClass>& t) {
  t.Field("_Agent", &QuestClass::_Agent)
      .Field("_IsQuest", &QuestClass::_IsQuest)
      .Field("_QuestTitle", &QuestClass::_QuestTitle)
      .Field("_Dialogs", &QuestClass::_Dialogs)
      .Field("_Reward", &QuestClass::_Reward)
      .Field("_DestinationAgent", &QuestClass::_DestinationAgent)
      .Field("_CustomDestination", &QuestClass::_CustomDestination)
      .Field("_CompleteCurrentQuestWhenMeet", &QuestClass::_CompleteCurrentQuestWhenMeet);
}

void QuestManager::QuestPerentClass::Describe(TypeBuilder<QuestPerentClass>& t) {
  t.Field("_Conversations", &QuestPerentClass::_Conversations);
}

void QuestManager::Describe(TypeBuilder<QuestManager>& t) {
  t.Needs("GameManager", "to keep its section in the player record");
  t.KeptAcrossScenes();
  t.Field("_QuestData", &QuestManager::_QuestData)
      .RunTime("_init", &QuestManager::_init)
      .Field("_QuestList", &QuestManager::_QuestList)
      .RunTime("_deltaCurrentIndex", &QuestManager::_deltaCurrentIndex)
      .RunTime("_deltaState", &QuestManager::_deltaState)
      .RunTime("_deltaCurrentIndexForNavigation", &QuestManager::_deltaCurrentIndexForNavigation)
      .RunTime("_deltaStateForNavigation", &QuestManager::_deltaStateForNavigation);
  t.Operation("CompleteCurrentQuest", &QuestManager::CompleteCurrentQuest);
}

// Until `_init` is set, `_QuestData` still holds its defaults, step 0 and Idle. Callers that go
// through here therefore never mistake those defaults for the player's real progress.
QuestManager* QuestManager::Ready() {
  QuestManager* manager = _Instance.TryGet();
  return manager && manager->_init ? manager : nullptr;
}

void QuestManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

void QuestManager::OnFrame() {
  // Tried again on each frame until a game manager is there; nothing below may run on an unread
  // step.
  Initialise();
  if (!_init) return;
  // The remembered index starts at -1 and a loaded index is at least 0, so the first frame after
  // loading always runs the pass.
  if (_QuestData._CurrentQuestIndex != _deltaCurrentIndex ||
      _QuestData._QuestState != _deltaState) {
    ActivationPass();
    _deltaCurrentIndex = _QuestData._CurrentQuestIndex;
    _deltaState = _QuestData._QuestState;
  }
  // Called outside the test above because it keeps its own remembered pair: the navigation manager
  // may appear later than the step change it has to follow.
  UpdateNavigationTarget();
}

void QuestManager::Initialise() {
  if (_init) return;
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  // Without a readable section the chain starts from the defaults, step 0 and not accepted.
  _QuestData = ReadSavedSection<QuestManagerClass>(*game, kSectionName, GetLog())
                   .value_or(QuestManagerClass{});
  // Must follow the read, as it compares the loaded step with the length of `_QuestList`.
  CheckLoaded();
  // Markers in a newly loaded scene have not been set yet, and the step need not have changed, so
  // the comparison in `OnFrame` would pass them over.
  GetWorld().SceneLoaded.Add([this](const std::string&) { ActivationPass(); }, this);
  game->_BeforSave.Add(this, &QuestManager::Save);
  // Set last, so `Ready` hands out the manager once the data is checked and the save hook is in
  // place.
  _init = true;
}

// Brings the loaded pair into range: the index ends up between 0 and the number of steps
// inclusive. With 5 steps, -2 becomes 0, 7 becomes 5, and 5 itself is kept because it stands for a
// finished chain.
void QuestManager::CheckLoaded() {
  Log& log = GetLog();
  const int steps = static_cast<int>(_QuestList.size());
  int& index = _QuestData._CurrentQuestIndex;
  if (index < 0) {
    log.Warning("QuestManager: the saved step " + std::to_string(index) +
                " is negative; starting from step 0");
    index = 0;
    // An accepted flag belongs to the step it was saved with, so it is dropped when that step is
    // replaced.
    _QuestData._QuestState = QuestStateEnum::Idle;
  } else if (index > steps) {
    // Past the end means finished; a larger number can only come from damage or a longer chain.
    log.Warning("QuestManager: the saved step " + std::to_string(index) + " is beyond the " +
                std::to_string(steps) + " steps; the chain counts as finished");
    index = steps;
    _QuestData._QuestState = QuestStateEnum::Idle;
  }
  // Compared as a number because an enum read from saved data can hold a value that matches no
  // enumerator.
  const int state = static_cast<int>(_QuestData._QuestState);
  if (state != 0 && state != 1) {
    log.Warning("QuestManager: the saved quest state " + std::to_string(state) +
                " is unknown; the quest is taken as not accepted");
    _QuestData._QuestState = QuestStateEnum::Idle;
  }
}

// Runs from the game manager's before-save event, so the section is refreshed at that moment and
// not at each quest change.
void QuestManager::Save() {
  GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, _QuestData);
}

namespace {

// A step may mix plain talk with the quest itself; the first conversation flagged `_IsQuest`
// stands for the step. Null means the step has talk but no quest, or is empty.
const QuestManager::QuestClass* FirstQuestOfStep(const QuestManager::QuestPerentClass& step) {
  for (const QuestManager::QuestClass& conversation : step._Conversations) {
    if (conversation._IsQuest) return &conversation;
  }
  return nullptr;
}

}  // namespace

const QuestManager::QuestClass* QuestManager::GetCurrentQuestData() const {
  return GetQuestDataOfIndex(_QuestData._CurrentQuestIndex);
}

// Out-of-range steps are a normal request: a finished chain asks for the index one past the last
// step, and the side panel asks for -1 while the player is at step 0. Both get null.
const QuestManager::QuestClass* QuestManager::GetQuestDataOfIndex(int value) const {
  if (value < 0 || value >= static_cast<int>(_QuestList.size())) return nullptr;
  return FirstQuestOfStep(_QuestList[value]);
}

// Unlike the lookups above, this one ignores `_IsQuest`, so it also finds plain talk. If an agent
// has several conversations in a step, the first in the designer's order is used.
const QuestManager::QuestClass* QuestManager::GetCurrentQuestDataOfAgent(
    QuestClass::Agent _name) const {
  const int index = _QuestData._CurrentQuestIndex;
  if (index < 0 || index >= static_cast<int>(_QuestList.size())) return nullptr;
  for (const QuestClass& conversation : _QuestList[index]._Conversations) {
    if (conversation._Agent == _name) return &conversation;
  }
  return nullptr;
}

// Changes just the saved pair; markers and navigation follow when `OnFrame` next compares it. Each
// call moves on by one step, so calling it twice for the same event skips a quest.
void QuestManager::CompleteCurrentQuest() {
  ++_QuestData._CurrentQuestIndex;
  _QuestData._QuestState = QuestStateEnum::Idle;
  if (SoundManager* sound = SoundManager::_Instance.TryGet()) sound->Quest();
}

// The markers have no frame code of their own, so this pass does their switching. A marker for
// step 2 in state Start is off while step 2 is Idle, turns on when the quest is accepted, and goes
// off again when completion moves the chain to step 3.
void QuestManager::ActivationPass() {
  for (ActiveEntityIfCurrentQuestIndex* marker :
       GetWorld().FindAll<ActiveEntityIfCurrentQuestIndex>(true)) {
    marker->GetEntity().SetActive(marker->_QuestIndex == _QuestData._CurrentQuestIndex &&
                                  marker->_State == _QuestData._QuestState);
  }
}

void QuestManager::UpdateNavigationTarget() {
  if (_QuestData._CurrentQuestIndex == _deltaCurrentIndexForNavigation &&
      _QuestData._QuestState == _deltaStateForNavigation) {
    return;
  }
  NavigationManager* navigation = NavigationManager::_Instance.TryGet();
  // Leaves the remembered pair untouched, so the update is tried again next frame.
  if (!navigation) return;
  const QuestClass* quest = GetCurrentQuestData();
  // No quest at this step, or the chain is finished: the line has nowhere to point.
  if (!quest) {
    navigation->_MaintTarget = Handle<Entity>();
  } else if (quest->_DestinationAgent != QuestClass::Agent::None &&
             _QuestData._QuestState == QuestStateEnum::Start) {
    for (QuestAgent* agent : GetWorld().FindAll<QuestAgent>()) {
      if (agent->_Agent == quest->_DestinationAgent) {
        navigation->_MaintTarget = Handle<Entity>(agent->GetEntity());
      }
    }
  } else if (!quest->_CustomDestination) {
    navigation->_MaintTarget = Handle<Entity>();
  }
  _deltaCurrentIndexForNavigation = _QuestData._CurrentQuestIndex;
  _deltaStateForNavigation = _QuestData._QuestState;
}

VELMORA_REGISTER(QuestManager);

}  // namespace Velmora

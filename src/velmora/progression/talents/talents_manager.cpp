#include "velmora/progression/talents/talents_manager.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/core/log.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/image.h"

namespace Velmora {

WorldInstance<TalentsManager> TalentsManager::_Instance;
WorldInstance<TalentsManagerUi> TalentsManagerUi::_Instance;

VELMORA_REGISTER(TalentsManager);
VELMORA_REGISTER(TalentsManagerUi);

namespace {

// A separate section keeps the unreadable text, since the next Save replaces the regular one.
constexpr const char* kDamagedTalentSectionName = "TallentManager.damaged";

}  // namespace

void TalentsManager::TalentClass::Describe(TypeBuilder<TalentClass>& t) {
  t.Field("_Unlocked", &TalentClass::_Unlocked);
}

void TalentsManager::TalentsManagerClass::Describe(TypeBuilder<TalentsManagerClass>& t) {
  t.Field("_Tallents", &TalentsManagerClass::_Tallents);
}

void TalentsManager::TallentPresetClass::Describe(TypeBuilder<TallentPresetClass>& t) {
  t.Field("_Name", &TallentPresetClass::_Name)
      .Field("_Description", &TallentPresetClass::_Description)
      .Field("_ParentIndex", &TallentPresetClass::_ParentIndex)
      .Field("_DamageAmount", &TallentPresetClass::_DamageAmount);
}

void TalentsManager::Describe(TypeBuilder<TalentsManager>& t) {
  t.Needs("GameManager", "to keep its section in the player record");
  t.KeptAcrossScenes();
  t.RunTime("_init", &TalentsManager::_init)
      .RunTime("_Data", &TalentsManager::_Data)
      .Field("_TallentsPresets", &TalentsManager::_TallentsPresets);
}

void TalentsManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

void TalentsManager::OnFrame() { Initialise(); }

// Runs every frame until GameManager exists, then once to the end. Save is added after _Data is
// filled, so that an empty record cannot replace the stored one.
void TalentsManager::Initialise() {
  if (_init) return;
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  const std::string text = game->_Data.GetExtraData(kSectionName);
  if (text.empty()) {
    _Data = TalentsManagerClass{};
    _Data._Tallents.resize(_TallentsPresets.size());
  } else {
    _Data = ReadSection(text);
  }
  game->_BeforSave.Add(this, &TalentsManager::Save);
  _init = true;
}

void TalentsManager::Save() { GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, _Data); }

TalentsManager::TalentsManagerClass TalentsManager::ReadSection(const std::string& text) {
  TalentsManagerClass record;
  try {
    record =
        FromJson<TalentsManagerClass>(text, std::string("the \"") + kSectionName + "\" section");
  } catch (const Fault& fault) {
    GameManager::_Instance->_Data.SetExtraData(kDamagedTalentSectionName, text);
    GetLog().Warning(std::string(fault.what()) + "; kept as the section \"" +
                     kDamagedTalentSectionName + "\", starting with every talent locked");
    // Unlike a normal return, this falls through to the resize below, which turns the empty record
    // into one locked flag per preset.
    record = TalentsManagerClass{};
  }
  // Nodes added since the save start locked; flags past the presets are kept for a later tree.
  if (record._Tallents.size() < _TallentsPresets.size()) {
    record._Tallents.resize(_TallentsPresets.size());
  }
  return record;
}

// An index outside the list counts as locked, so callers may pass a parent index such as -1
// without checking it first.
bool TalentsManager::IsUnlocked(int node) const {
  return node >= 0 && node < static_cast<int>(_Data._Tallents.size()) &&
         _Data._Tallents[node]._Unlocked;
}

// The range check here protects the preset lookup; the parent index found there is checked by
// IsUnlocked.
bool TalentsManager::ParentUnlocked(int node) const {
  if (node < 0 || node >= static_cast<int>(_TallentsPresets.size())) return false;
  return IsUnlocked(_TallentsPresets[node]._ParentIndex);
}

// Node 0 needs its own case, because with every talent locked no node has an unlocked parent and
// the tree would be empty. Take node 1 with parent 0 and node 2 with parent 1: at first just node
// 0 shows, and unlocking it brings up node 1 but not node 2.
bool TalentsManager::IsVisible(int node) const {
  return node == 0 || IsUnlocked(node) || ParentUnlocked(node);
}

// Needs an unlocked parent even for node 0, so with a parent index of 0 or -1 the first node is
// shown without the tint.
bool TalentsManager::IsNextChoice(int node) const {
  return !IsUnlocked(node) && ParentUnlocked(node);
}

// ---- Screen

void TalentsManagerUi::Describe(TypeBuilder<TalentsManagerUi>& t) {
  t.Field("_Window", &TalentsManagerUi::_Window)
      .Field("_TalentUiTemplate", &TalentsManagerUi::_TalentUiTemplate)
      .Field("_StatsWindow", &TalentsManagerUi::_StatsWindow)
      .Field("_StatsOkButton", &TalentsManagerUi::_StatsOkButton)
      .Field("_StatsText", &TalentsManagerUi::_StatsText)
      .Field("_TalentsUiParents", &TalentsManagerUi::_TalentsUiParents);
  t.Operation("OpenTallentManager", &TalentsManagerUi::OpenTallentManager);
  t.Operation("CloseTallentManager", &TalentsManagerUi::CloseTallentManager);
}

void TalentsManagerUi::OnCreate() {
  // A second screen removes its own entity and returns before the assignment, so the first one
  // stays the instance.
  if (_Instance && _Instance.TryGet() != this) {
    GetWorld().Destroy(GetEntity());
    return;
  }
  _Instance = Handle<TalentsManagerUi>(*this);
}

void TalentsManagerUi::OpenTallentManager() {
  _Window->SetActive(true);
  Refresh();
  if (SoundManager* sound = SoundManager::_Instance.TryGet()) sound->Ui();
}

void TalentsManagerUi::CloseTallentManager() {
  _Window->SetActive(false);
  if (SoundManager* sound = SoundManager::_Instance.TryGet()) sound->Ui();
}

// Safe to repeat, as each spot's old copy is removed before a new one is made. It runs on enable,
// on opening the window and after an unlock.
void TalentsManagerUi::Refresh() {
  TalentsManager* manager = TalentsManager::_Instance.TryGet();
  if (!manager || !manager->IsLoaded()) return;
  // Closes the details panel, which after an unlock would still offer the OK button for a node
  // that is now unlocked.
  if (Entity* stats = _StatsWindow.TryGet()) stats->SetActive(false);
  const int count = static_cast<int>(manager->_Data._Tallents.size());
  // Nodes without a preset or a spot are not shown.
  const int shown = std::min({count, static_cast<int>(manager->_TallentsPresets.size()),
                              static_cast<int>(_TalentsUiParents.size())});
  for (int i = 0; i < shown; ++i) {
    Entity* spot = _TalentsUiParents[i].TryGet();
    if (!spot) continue;
    // The old copy goes at once, so it does not sit beside its replacement. This comes before the
    // visibility test, so a node no longer visible loses its copy too. The spot's first child is
    // taken to be that copy, so nothing else should be placed there.
    if (spot->ChildCount() > 0) GetWorld().DestroyImmediate(spot->Child(0));
    if (!manager->IsVisible(i)) continue;
    Entity& copy = GetWorld().Instantiate(*_TalentUiTemplate, spot);
    copy.GetTransform().SetLocalPosition(Vector3(0, 0, 0));
    if (manager->IsNextChoice(i)) {
      if (Image* image = copy.GetComponent<Image>()) image->color = kNextChoiceTint;
    }
    if (Button* button = copy.GetComponent<Button>()) {
      // i is captured by value, so each button keeps its own node number after the loop has moved
      // on.
      button->onClick.AddListener([this, i] { SelectNode(i); }, this);
    }
    copy.SetActive(true);
  }
}

// Checks the index against both lists, because the presets and the saved flags can differ in
// length. Whether the node is a permitted choice is not tested here; Refresh makes buttons for
// visible nodes alone.
void TalentsManagerUi::SelectNode(int node) {
  TalentsManager& manager = *TalentsManager::_Instance;
  if (node < 0 || node >= static_cast<int>(manager._TallentsPresets.size()) ||
      node >= static_cast<int>(manager._Data._Tallents.size())) {
    return;
  }
  Entity& stats = *_StatsWindow;
  stats.SetActive(true);
  // A node without a spot leaves the panel where it last stood.
  if (Entity* spot = node < static_cast<int>(_TalentsUiParents.size())
                         ? _TalentsUiParents[node].TryGet()
                         : nullptr) {
    stats.GetTransform().SetPosition(spot->GetTransform().Position());
  }
  const TalentsManager::TallentPresetClass& preset = manager._TallentsPresets[node];
  _StatsText->text = preset._Name + "\n" + preset._Description;
  Button& ok = *_StatsOkButton;
  if (manager.IsUnlocked(node)) {
    ok.GetEntity().SetActive(false);
    return;
  }
  ok.GetEntity().SetActive(true);
  // The OK button is shared by all nodes. Without this, selecting node 1 and then node 2 would
  // unlock both on one click.
  ok.onClick.RemoveAllListeners();
  ok.onClick.AddListener(
      [this, node] {
        // Changes the flag in memory; it reaches the player record when Save runs. Refresh then
        // closes the panel and shows the nodes this one leads to.
        TalentsManager::_Instance->_Data._Tallents[node]._Unlocked = true;
        Refresh();
      },
      this);
}

}  // namespace Velmora

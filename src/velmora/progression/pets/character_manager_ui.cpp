#include "velmora/progression/pets/character_manager_ui.h"

#include "velmora/host/core/log.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/ui/button.h"
#include "velmora/progression/pets/character_manager.h"
#include "velmora/progression/pets/choice_list.h"

namespace Velmora {

void CharacterManagerUi::Describe(TypeBuilder<CharacterManagerUi>& t) {
  t.Needs("CharacterManager", "to show and change the character choice");
  t.RunTime("_deltaIndex", &CharacterManagerUi::_deltaIndex)
      .Field("_CharactersParent", &CharacterManagerUi::_CharactersParent)
      .Field("_BuyButton", &CharacterManagerUi::_BuyButton);
  t.Operation("RefreshUi", &CharacterManagerUi::RefreshUi);
  t.Operation("button", &CharacterManagerUi::button);
  t.Operation("CheckReset", &CharacterManagerUi::CheckReset);
  t.Operation("UnlockCharacter", &CharacterManagerUi::UnlockCharacter);
  t.Operation("UnlockAllCharacter", &CharacterManagerUi::UnlockAllCharacter);
}

void CharacterManagerUi::OnFrame() {
  CharacterManager* characters = CharacterManager::Ready();
  if (!characters || characters->_CharacterData._CurrentCharacterIndex == _deltaIndex) return;
  RefreshUi();
  // Noted after the redraw, so the following frames return early until the index changes again.
  _deltaIndex = characters->_CharacterData._CurrentCharacterIndex;
}

// A locked character may be looked at while the screen is open, which makes it the current choice.
// Leaving the screen undoes that: with character 2 locked and selected, the choice goes back to 0.
void CharacterManagerUi::OnDisable() { CheckReset(); }

void CharacterManagerUi::RefreshUi() {
  // Dereferenced without a check, so callers need a live manager. OnFrame has made sure of one
  // through Ready().
  CharacterManager& characters = *CharacterManager::_Instance;
  ChoiceList::RefreshButtons(*_CharactersParent, characters._CharacterData._CurrentCharacterIndex,
                             characters._CharacterData._CharactersUnlock, _BuyButton.TryGet(),
                             *this, _wired, [this](int index) { button(index); });
}

void CharacterManagerUi::button(int value) {
  CharacterManager& characters = *CharacterManager::_Instance;
  // Only characters in the unlock list can be looked at; any other press keeps the choice.
  if (value < 0 || value >= static_cast<int>(characters._CharacterData._CharactersUnlock.size()))
    return;
  // The unlock flag is not consulted, so a locked character can be selected for viewing.
  characters._CharacterData._CurrentCharacterIndex = value;
}

void CharacterManagerUi::CheckReset() {
  // A missing manager is tolerated here, since OnDisable calls this without checking for one.
  if (CharacterManager* characters = CharacterManager::_Instance.TryGet()) characters->CheckReset();
}

void CharacterManagerUi::UnlockCharacter(int _value) {
  CharacterManager& characters = *CharacterManager::_Instance;
  UnlockList& unlocks = characters._CharacterData._CharactersUnlock;
  // With 4 entries, 0 to 3 are accepted, while -1 and 4 are logged and change nothing.
  if (_value < 0 || _value >= static_cast<int>(unlocks.size())) {
    GetLog().Warning("CharacterManagerUi: there is no character " + std::to_string(_value) +
                     " to unlock");
    return;
  }
  unlocks[_value] = true;
  // The current index has not moved, so OnFrame would not redraw and the button would keep its
  // locked look.
  RefreshUi();
}

void CharacterManagerUi::UnlockAllCharacter() {
  CharacterManager& characters = *CharacterManager::_Instance;
  for (size_t i = 0; i < characters._CharacterData._CharactersUnlock.size(); ++i)
    characters._CharacterData._CharactersUnlock[i] = true;
  // One redraw after the loop covers all the entries.
  RefreshUi();
}

void ActiveChildObjectByCurrentCharacterIndex::Describe(
    TypeBuilder<ActiveChildObjectByCurrentCharacterIndex>& t) {
  t.RunTime("_deltaIndex", &ActiveChildObjectByCurrentCharacterIndex::_deltaIndex);
}

// The frame hook still notes the choice, so children made after this still follow it.
void ActiveChildObjectByCurrentCharacterIndex::OnEnable() {
  // Applies the choice at once on enable. OnFrame alone would skip it when the index still equals
  // _deltaIndex from before. If the manager is not ready, OnFrame does the work later.
  if (CharacterManager* characters = CharacterManager::Ready())
    ChoiceList::ShowChosenChild(GetEntity(), characters->_CharacterData._CurrentCharacterIndex);
}

void ActiveChildObjectByCurrentCharacterIndex::OnFrame() {
  CharacterManager* characters = CharacterManager::Ready();
  // Children are switched only when the index has changed, so other code may toggle them in
  // between without being overruled each frame.
  if (!characters || characters->_CharacterData._CurrentCharacterIndex == _deltaIndex) return;
  ChoiceList::ShowChosenChild(GetEntity(), characters->_CharacterData._CurrentCharacterIndex);
  _deltaIndex = characters->_CharacterData._CurrentCharacterIndex;
}

VELMORA_REGISTER(CharacterManagerUi);
VELMORA_REGISTER(ActiveChildObjectByCurrentCharacterIndex);

}  // namespace Velmora

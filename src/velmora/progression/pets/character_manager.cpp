#include "velmora/progression/pets/character_manager.h"

#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/levels/saved_section.h"
#include "velmora/progression/pets/choice_list.h"

namespace Velmora {

WorldInstance<CharacterManager> CharacterManager::_Instance;

void CharacterManager::CharacterClass::Describe(TypeBuilder<CharacterClass>& t) {
  t.Field("_CurrentCharacterIndex", &CharacterClass::_CurrentCharacterIndex)
      .Field("_CharactersUnlock", &CharacterClass::_CharactersUnlock);
}

void CharacterManager::Describe(TypeBuilder<CharacterManager>& t) {
  t.Needs("GameManager", "to keep its section in the player record");
  t.KeptAcrossScenes();
  t.Field("_CharacterData", &CharacterManager::_CharacterData)
      .RunTime("_init", &CharacterManager::_init);
  t.Operation("CheckReset", &CharacterManager::CheckReset);
}

UnlockList CharacterManager::DefaultUnlocks() { return ChoiceList::DefaultUnlocks(); }

CharacterManager* CharacterManager::Ready() {
  CharacterManager* manager = _Instance.TryGet();
  return manager && manager->_init ? manager : nullptr;
}

void CharacterManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

void CharacterManager::OnFrame() { Initialise(); }

void CharacterManager::Initialise() {
  if (_init) return;
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  _CharacterData =
      ReadSavedSection<CharacterClass>(*game, kSectionName, GetLog()).value_or(CharacterClass{});
  // The loaded list is checked before CheckReset below, which judges the current choice by it.
  ChoiceList::CheckLoadedUnlocks(_CharacterData._CharactersUnlock, "CharacterManager", GetLog());
  // Bound after the read, so an earlier save cannot replace the stored section with defaults.
  game->_BeforSave.Add(this, &CharacterManager::Save);
  CheckReset();
  // Set last, so whoever gets the manager from Ready() sees a choice that has already been through
  // the reset.
  _init = true;
}

void CharacterManager::CheckReset() {
  // The index is passed along with the list because a locked choice is changed in place.
  ChoiceList::CheckReset(_CharacterData._CurrentCharacterIndex, _CharacterData._CharactersUnlock);
}

void CharacterManager::Save() {
  GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, _CharacterData);
}

VELMORA_REGISTER(CharacterManager);

}  // namespace Velmora

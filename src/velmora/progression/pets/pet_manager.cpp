#include "velmora/progression/pets/pet_manager.h"

#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/progression/levels/saved_section.h"
#include "velmora/progression/pets/choice_list.h"

namespace Velmora {

WorldInstance<PetManager> PetManager::_Instance;

void PetManager::PetsClass::Describe(TypeBuilder<PetsClass>& t) {
  t.Field("_CurrentPetIndex", &PetsClass::_CurrentPetIndex)
      .Field("_PetsUnlock", &PetsClass::_PetsUnlock);
}

void PetManager::Describe(TypeBuilder<PetManager>& t) {
  t.Needs("GameManager", "to keep its section in the player record");
  t.KeptAcrossScenes();
  t.Field("PetsData", &PetManager::PetsData).RunTime("_init", &PetManager::_init);
  t.Operation("CheckReset", &PetManager::CheckReset);
}

UnlockList PetManager::DefaultUnlocks() { return ChoiceList::DefaultUnlocks(); }

PetManager* PetManager::Ready() {
  PetManager* manager = _Instance.TryGet();
  return manager && manager->_init ? manager : nullptr;
}

void PetManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

void PetManager::OnFrame() { Initialise(); }

void PetManager::Initialise() {
  if (_init) return;
  GameManager* game = GameManager::_Instance.TryGet();
  if (!game) return;
  // With no section to read, the record's defaults stand: pet 0 chosen and only pet 0 unlocked.
  PetsData = ReadSavedSection<PetsClass>(*game, kSectionName, GetLog()).value_or(PetsClass{});
  ChoiceList::CheckLoadedUnlocks(PetsData._PetsUnlock, "PetManager", GetLog());
  // Hooked up only after the read, so a save made earlier cannot replace the stored section with
  // defaults.
  game->_BeforSave.Add(this, &PetManager::Save);
  // Needs the list already padded. A saved choice of 3 whose entry is locked becomes 0 before
  // Ready() hands the manager out.
  CheckReset();
  _init = true;
}

void PetManager::CheckReset() {
  ChoiceList::CheckReset(PetsData._CurrentPetIndex, PetsData._PetsUnlock);
}

void PetManager::Save() { GameManager::_Instance->_Data.SetExtraDataJson(kSectionName, PetsData); }

VELMORA_REGISTER(PetManager);

}  // namespace Velmora

#pragma once
// The pet selection screen: one button per pet under _PetsParent. Choosing a locked pet shows the
// unlock button; leaving the screen with a locked choice falls back to pet 0. And the shown pet:
// the child of its entity that matches the choice.
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Button;

class PetManagerUi : public Component {
  VELMORA_OBJECT(PetManagerUi, Component)
  static void Describe(TypeBuilder<PetManagerUi>& t);

 public:
  Handle<Entity> _PetsParent;  // child i is the button of pet i
  Handle<Entity> _BuyButton;

  void RefreshUi();
  void button(int value);
  void CheckReset();
  void UnlockPet(int _value);
  void UnlockAllPets();

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  int _deltaIndex = -1;
  std::vector<Handle<Button>> _wired;
};

class ActiveChildObjectByCurrentPetIndex : public Component {
  VELMORA_OBJECT(ActiveChildObjectByCurrentPetIndex, Component)
  static void Describe(TypeBuilder<ActiveChildObjectByCurrentPetIndex>& t);

 protected:
  // Also on enabling, so a look made while the choice is known shows it from its first frame.
  void OnEnable() override;
  void OnFrame() override;

 private:
  int _deltaIndex = -1;
};

}  // namespace Velmora

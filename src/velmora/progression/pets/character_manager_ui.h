#pragma once
// The character selection screen: one button per character under _CharactersParent. Choosing a
// locked character shows the unlock button; leaving the screen with a locked choice falls back to
// character 0. And the shown character: the child of its entity that matches the choice.
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Button;

class CharacterManagerUi : public Component {
  VELMORA_OBJECT(CharacterManagerUi, Component)
  static void Describe(TypeBuilder<CharacterManagerUi>& t);

 public:
  Handle<Entity> _CharactersParent;  // child i is the button of character i
  Handle<Entity> _BuyButton;

  void RefreshUi();
  void button(int value);
  void CheckReset();
  void UnlockCharacter(int _value);
  void UnlockAllCharacter();

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  int _deltaIndex = -1;
  std::vector<Handle<Button>> _wired;
};

class ActiveChildObjectByCurrentCharacterIndex : public Component {
  VELMORA_OBJECT(ActiveChildObjectByCurrentCharacterIndex, Component)
  static void Describe(TypeBuilder<ActiveChildObjectByCurrentCharacterIndex>& t);

 protected:
  // Also on enabling, so a look made while the choice is known shows it from its first frame.
  void OnEnable() override;
  void OnFrame() override;

 private:
  int _deltaIndex = -1;
};

}  // namespace Velmora

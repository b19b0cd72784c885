// The character screen's Unlock button: it buys the shown locked character with the player's
// coins, and does nothing for an unlocked one, without the coins, or without a screen. Leaving
// the screen with a character still locked goes back to the first; a bought one stays chosen.
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/progression/pets/character_manager.h"
#include "velmora/progression/pets/character_manager_ui.h"
#include "velmora/samples/story/unlock_shown_character.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

struct CharacterShop {
  Testing::TempFolder storage;
  TestWorld t{1, 0.25f};
  GameManager& game = t.MakeWith<GameManager>("GameManager");
  CharacterManager& characters = t.MakeWith<CharacterManager>("Characters");
  CharacterManagerUi* screen = nullptr;
  UnlockShownCharacter* unlock = nullptr;

  explicit CharacterShop(int coins, int price) {
    game._Data._Coin = coins;
    Entity& e = t.Make("CharacterScreen");
    e.SetActive(false);
    screen = &e.AddComponent<CharacterManagerUi>();
    Entity& parent = t.Make("Buttons", &e);
    for (int i = 0; i < 3; ++i) t.MakeWith<Button>("Character" + std::to_string(i), &parent);
    screen->_CharactersParent = parent;
    unlock = &t.MakeWith<UnlockShownCharacter>("Unlock", &e);
    unlock->_Screen = *screen;
    unlock->_Price = price;
    screen->_BuyButton = unlock->GetEntity();
    e.SetActive(true);
    t.Step();
  }
  void Show(int character) {
    screen->_CharactersParent->Child(character).GetComponent<Button>()->Click();
    t.Step();
  }
  int Chosen() const { return characters._CharacterData._CurrentCharacterIndex; }
};

TEST(UnlockShownCharacterTest, BuysTheShownLockedCharacterWithCoinsAndOnlyThen) {
  const struct {
    int coins, price, shown;
    bool unlocked;
    int coinsAfter;
  } cases[] = {
      {8, 5, 1, true, 3},   // bought
      {5, 5, 2, true, 0},   // the last coins
      {4, 5, 1, false, 4},  // too poor
      {8, 5, 0, true, 8},   // the first character is free from the start: nothing to buy
      {8, -3, 1, true, 8},  // a negative price sells for nothing, never for a gain
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, price " + std::to_string(c.price));
    CharacterShop shop(c.coins, c.price);
    shop.Show(c.shown);
    EXPECT_EQ(shop.unlock->GetEntity().ActiveSelf(), c.shown != 0);  // shown for a locked one
    shop.unlock->Unlock();
    EXPECT_EQ(bool(shop.characters._CharacterData._CharactersUnlock[c.shown]), c.unlocked);
    EXPECT_EQ(shop.game._Data._Coin, c.coinsAfter);
    EXPECT_EQ(shop.unlock->GetEntity().ActiveSelf(), !c.unlocked);
    shop.unlock->Unlock();  // again: already bought, or still too poor
    EXPECT_EQ(shop.game._Data._Coin, c.coinsAfter);
    // Closing the screen keeps a bought character and falls back to the first otherwise.
    shop.screen->GetEntity().SetActive(false);
    EXPECT_EQ(shop.Chosen(), c.unlocked ? c.shown : 0);
    EXPECT_TRUE(shop.t.Faults().empty());
  }
}

TEST(UnlockShownCharacterTest, WithoutAScreenItUnlocksNothingAndDoesNotFault) {
  CharacterShop shop(8, 5);
  shop.Show(1);
  shop.unlock->_Screen = {};
  shop.unlock->Unlock();
  EXPECT_FALSE(shop.characters._CharacterData._CharactersUnlock[1]);
  EXPECT_EQ(shop.game._Data._Coin, 8);
  EXPECT_TRUE(shop.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora

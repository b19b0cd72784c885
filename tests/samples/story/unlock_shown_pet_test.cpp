// The pet screen's Unlock button: it buys the shown locked pet with the player's coins, and does
// nothing for an unlocked pet, without the coins, or without a screen to unlock through.
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/progression/pets/pet_manager.h"
#include "velmora/progression/pets/pet_manager_ui.h"
#include "velmora/samples/story/unlock_shown_pet.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

struct PetShop {
  Testing::TempFolder storage;
  TestWorld t{1, 0.25f};
  GameManager& game = t.MakeWith<GameManager>("GameManager");
  PetManager& pets = t.MakeWith<PetManager>("Pets");
  PetManagerUi* screen = nullptr;
  UnlockShownPet* unlock = nullptr;

  explicit PetShop(int coins, int price) {
    game._Data._Coin = coins;
    Entity& e = t.Make("PetScreen");
    e.SetActive(false);
    screen = &e.AddComponent<PetManagerUi>();
    Entity& parent = t.Make("Buttons", &e);
    for (int i = 0; i < 3; ++i) t.MakeWith<Button>("Pet" + std::to_string(i), &parent);
    screen->_PetsParent = parent;
    unlock = &t.MakeWith<UnlockShownPet>("Unlock", &e);
    unlock->_Screen = *screen;
    unlock->_Price = price;
    screen->_BuyButton = unlock->GetEntity();
    e.SetActive(true);
    t.Step();
  }
  void Show(int pet) {
    screen->_PetsParent->Child(pet).GetComponent<Button>()->Click();
    t.Step();
  }
};

TEST(UnlockShownPetTest, BuysTheShownLockedPetWithCoinsAndOnlyThen) {
  const struct {
    int coins, price, shown;
    bool unlocked;
    int coinsAfter;
  } cases[] = {
      {8, 5, 1, true, 3},   // bought
      {5, 5, 2, true, 0},   // the last coins
      {4, 5, 1, false, 4},  // too poor
      {8, 5, 0, true, 8},   // pet 0 is free from the start: nothing to buy
      {8, -3, 1, true, 8},  // a negative price sells for nothing, never for a gain
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, price " + std::to_string(c.price));
    PetShop shop(c.coins, c.price);
    shop.Show(c.shown);
    EXPECT_EQ(shop.unlock->GetEntity().ActiveSelf(), c.shown != 0);  // shown for a locked pet
    shop.unlock->Unlock();
    EXPECT_EQ(bool(shop.pets.PetsData._PetsUnlock[c.shown]), c.unlocked);
    EXPECT_EQ(shop.game._Data._Coin, c.coinsAfter);
    EXPECT_EQ(shop.unlock->GetEntity().ActiveSelf(), !c.unlocked);
    shop.unlock->Unlock();  // again: already bought, or still too poor
    EXPECT_EQ(shop.game._Data._Coin, c.coinsAfter);
    EXPECT_TRUE(shop.t.Faults().empty());
  }
}

TEST(UnlockShownPetTest, WithoutAScreenItUnlocksNothingAndDoesNotFault) {
  PetShop shop(8, 5);
  shop.Show(1);
  shop.unlock->_Screen = {};
  shop.unlock->Unlock();
  EXPECT_FALSE(shop.pets.PetsData._PetsUnlock[1]);
  EXPECT_EQ(shop.game._Data._Coin, 8);
  EXPECT_TRUE(shop.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora

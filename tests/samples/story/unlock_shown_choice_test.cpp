// The pet and character screens' Unlock buttons: each buys the shown locked choice with the
// player's coins, and does nothing for an unlocked one, without the coins, or without a screen to
// unlock through. Leaving the character screen with a character still locked goes back to the
// first; a bought one stays chosen. One typed test over both buttons.
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/progression/pets/character_manager.h"
#include "velmora/progression/pets/character_manager_ui.h"
#include "velmora/progression/pets/pet_manager.h"
#include "velmora/progression/pets/pet_manager_ui.h"
#include "velmora/samples/story/unlock_shown_character.h"
#include "velmora/samples/story/unlock_shown_pet.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

struct Pets {
  using Manager = PetManager;
  using Screen = PetManagerUi;
  using Unlock = UnlockShownPet;
  static constexpr const char* kName = "Pet";
  static Handle<Entity>& Buttons(Screen& s) { return s._PetsParent; }
  static bool Unlocked(Manager& m, int i) { return m.PetsData._PetsUnlock[i]; }
};

struct Characters {
  using Manager = CharacterManager;
  using Screen = CharacterManagerUi;
  using Unlock = UnlockShownCharacter;
  static constexpr const char* kName = "Character";
  static Handle<Entity>& Buttons(Screen& s) { return s._CharactersParent; }
  static bool Unlocked(Manager& m, int i) { return m._CharacterData._CharactersUnlock[i]; }
  static int Chosen(Manager& m) { return m._CharacterData._CurrentCharacterIndex; }
};

template <class Kind>
struct Shop {
  Testing::TempFolder storage;
  TestWorld t{1, 0.25f};
  GameManager& game = t.MakeWith<GameManager>("GameManager");
  typename Kind::Manager& manager =
      t.MakeWith<typename Kind::Manager>(Kind::kName + std::string("s"));
  typename Kind::Screen* screen = nullptr;
  typename Kind::Unlock* unlock = nullptr;

  explicit Shop(int coins, int price) {
    game._Data._Coin = coins;
    Entity& e = t.Make(Kind::kName + std::string("Screen"));
    e.SetActive(false);
    screen = &e.AddComponent<typename Kind::Screen>();
    Entity& parent = t.Make("Buttons", &e);
    for (int i = 0; i < 3; ++i) t.MakeWith<Button>(Kind::kName + std::to_string(i), &parent);
    Kind::Buttons(*screen) = parent;
    unlock = &t.MakeWith<typename Kind::Unlock>("Unlock", &e);
    unlock->_Screen = *screen;
    unlock->_Price = price;
    screen->_BuyButton = unlock->GetEntity();
    e.SetActive(true);
    t.Step();
  }
  void Show(int choice) {
    Kind::Buttons(*screen)->Child(choice).template GetComponent<Button>()->Click();
    t.Step();
  }
  bool Unlocked(int choice) { return Kind::Unlocked(manager, choice); }
};

template <class Kind>
class UnlockShownChoiceTest : public ::testing::Test {};
using Kinds = ::testing::Types<Pets, Characters>;
TYPED_TEST_SUITE(UnlockShownChoiceTest, Kinds);

TYPED_TEST(UnlockShownChoiceTest, BuysTheShownLockedChoiceWithCoinsAndOnlyThen) {
  const struct {
    int coins, price, shown;
    bool unlocked;
    int coinsAfter;
  } cases[] = {
      {8, 5, 1, true, 3},   // bought
      {5, 5, 2, true, 0},   // the last coins
      {4, 5, 1, false, 4},  // too poor
      {8, 5, 0, true, 8},   // the first choice is free from the start: nothing to buy
      {8, -3, 1, true, 8},  // a negative price sells for nothing, never for a gain
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, price " + std::to_string(c.price));
    Shop<TypeParam> shop(c.coins, c.price);
    shop.Show(c.shown);
    EXPECT_EQ(shop.unlock->GetEntity().ActiveSelf(), c.shown != 0);  // shown for a locked one
    shop.unlock->Unlock();
    EXPECT_EQ(shop.Unlocked(c.shown), c.unlocked);
    EXPECT_EQ(shop.game._Data._Coin, c.coinsAfter);
    EXPECT_EQ(shop.unlock->GetEntity().ActiveSelf(), !c.unlocked);
    shop.unlock->Unlock();  // again: already bought, or still too poor
    EXPECT_EQ(shop.game._Data._Coin, c.coinsAfter);
    if constexpr (std::is_same_v<TypeParam, Characters>) {
      // Closing the screen keeps a bought character and falls back to the first otherwise.
      shop.screen->GetEntity().SetActive(false);
      EXPECT_EQ(Characters::Chosen(shop.manager), c.unlocked ? c.shown : 0);
    }
    EXPECT_TRUE(shop.t.Faults().empty());
  }
}

TYPED_TEST(UnlockShownChoiceTest, WithoutAScreenItUnlocksNothingAndDoesNotFault) {
  Shop<TypeParam> shop(8, 5);
  shop.Show(1);
  shop.unlock->_Screen = {};
  shop.unlock->Unlock();
  EXPECT_FALSE(shop.Unlocked(1));
  EXPECT_EQ(shop.game._Data._Coin, 8);
  EXPECT_TRUE(shop.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora

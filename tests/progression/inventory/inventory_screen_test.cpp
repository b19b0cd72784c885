// The inventory screen and the pickup buttons: the grid and the slots, the comparison texts,
// wearing and throwing away, the full sign, and the bag's capacity under quick taps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/inventory/inventory_stage.h"
#include "velmora/host/ui/text.h"
#include "velmora/progression/inventory/equipped_item_views.h"
#include "velmora/progression/inventory/inventory_manager_ui.h"

namespace Velmora {
namespace {

using Testing::InventoryStage;
using Testing::Item;
using Testing::MakeItem;
using Testing::Type;

// Builds the inventory screen on the stage's canvas and drives it by clicking buttons and stepping
// the world. A click on a grid icon selects an item; the equip button and a tapped pickup start a
// flight, and the bag changes when the flight lands, so tests check the state before and after
// about 0.3 s. A tapped pickup also reserves a place in the bag for its flight, which keeps quick
// taps within capacity. Tests fill the bag directly and then open the screen or let it follow in
// the next frame.
struct InventoryScreenStage : InventoryStage {
  InventoryScreenStage() {
    canvas = t->Find("Canvas");
    Entity& e = t.Make("InventoryScreen", canvas);
    // Kept off until its fields are set, so that switching the screen on at the end finds them
    // filled. Load then runs the first frame.
    e.SetActive(false);
    ui = &e.AddComponent<InventoryManagerUi>();
    ui->_Window = t.Make("Window", canvas);
    ui->_InventoryButton = t.Make("InventoryButton", canvas).AddComponent<Button>();
    // The place pickups fly to; the flight test expects a height between 0 and 500 on the way.
    ui->_InventoryButton->GetTransform().SetPosition({50, 500, 0});
    ui->_InventoryFullSign = t.Make("FullSign", canvas);
    ui->_InventoryGridParent = t.Make("Grid", &*ui->_Window);
    weaponSlot = &t.Make("WeaponSlot", &*ui->_Window);
    weaponSlot->GetTransform().SetPosition({300, 300, 0});
    helmetSlot = &t.Make("HelmetSlot", &*ui->_Window);
    ui->_SlotList = {Slot(Type::MainWeapon, *weaponSlot), Slot(Type::Helmet, *helmetSlot)};
    ui->_ItemSlotTemplate = Template("Cell");
    Entity& icon = Template("Icon");
    icon.AddComponent<Image>();
    icon.AddComponent<Button>();
    ui->_ItemTemplate = icon;
    ui->_SlotHighlight = t.Make("SlotHighlight", canvas);
    ui->_ItemHiglight = t.Make("ItemHighlight", canvas);
    ui->_StatsWindow = t.Make("Stats", canvas);
    ui->_ItemNameText = Label("Name");
    ui->_PositiveStatsText = Label("Positive");
    ui->_NegativeStatsText = Label("Negative");
    ui->_EquipButton = t.Make("Equip", canvas).AddComponent<Button>();
    ui->_TrashButton = t.Make("Trash", canvas).AddComponent<Button>();
    ui->_TotalWeaponDamageText = Label("TotalDamage");
    ui->_TotalArmorText = Label("TotalArmor");
    ui->_TotalMaxHealthText = Label("TotalHealth");
    ui->_TotalHealthRegenText = Label("TotalRegen");
    for (const char* name : {"RougeSpell", "Sword", "Cap"}) {
      // Icons are matched to items by sprite name, so these sprites need no texture.
      auto sprite = Sprite::Create(nullptr);
      sprite->SetName(name);
      ui->_SpritList.push_back(sprite);
    }
    e.SetActive(true);
    Load();
  }
  static InventoryManagerUi::SlotUi Slot(Type type, Entity& parent) {
    InventoryManagerUi::SlotUi slot;
    slot._type = type;
    slot._parent = parent;
    return slot;
  }
  Handle<Text> Label(const std::string& name) { return t.Make(name, canvas).AddComponent<Text>(); }
  Entity& Grid() { return *ui->_InventoryGridParent; }
  // The icon in grid cell i.
  Entity& IconAt(size_t i) { return Grid().Child(i).Child(0); }
  // A pickup button dropped for `item`, as the drop makes it.
  InventoryPickUpItemUi& Drop(const Item& item) {
    Entity& button = pool->NewPoolObject(*pickupTemplate, {0, 0, 0});
    // Off while the item is handed over, so that the button is switched on with its item already
    // held.
    button.SetActive(false);
    auto* pickup = button.GetComponent<InventoryPickUpItemUi>();
    pickup->Hold(item, {0, 0, 0});
    button.SetActive(true);
    return *pickup;
  }
  void Tap(InventoryPickUpItemUi& pickup) { pickup.GetComponent<Button>()->Click(); }

  Entity* canvas;
  InventoryManagerUi* ui;
  Entity* weaponSlot;
  Entity* helmetSlot;
};

TEST(InventoryScreenTest, TheGridHasACellPerPlaceAndWornItemsSitInTheirSlots) {
  InventoryScreenStage s;
  s.Bag().push_back(MakeItem("Sword", Type::MainWeapon, 50));
  s.ui->OpenInventory();
  EXPECT_TRUE(s.ui->_IsPause);
  EXPECT_FALSE(s.ui->_StatsWindow->ActiveSelf());
  EXPECT_EQ(s.Grid().ChildCount(), 28u);
  EXPECT_EQ(s.ui->_gridList.size(), 28u);
  ASSERT_EQ(s.weaponSlot->ChildCount(), 1u);
  EXPECT_EQ(s.weaponSlot->Child(0).GetComponent<Image>()->sprite->Name(), "RougeSpell");
  EXPECT_EQ(s.helmetSlot->ChildCount(), 0u);
  // A worn item has two icons, one in its slot and one in its grid cell, and the grid one cannot
  // be clicked.
  EXPECT_FALSE(s.IconAt(0).GetComponent<Button>()->interactable);  // worn: not selectable
  EXPECT_TRUE(s.IconAt(1).GetComponent<Button>()->interactable);
  EXPECT_EQ(s.Grid().Child(2).ChildCount(), 0u);
  // A refresh that added instead of replacing would give 56 cells and a second icon in the weapon
  // slot.
  s.ui->RefresInventory();
  s.t.Step();
  EXPECT_EQ(s.Grid().ChildCount(), 28u);  // rebuilt, not added to
  EXPECT_EQ(s.weaponSlot->ChildCount(), 1u);
  s.ui->CloseInventory();
  EXPECT_FALSE(s.ui->_Window->ActiveSelf());
}

// Two slot entries of one type: the worn item's icon goes to the later, once, however often the
// screen refreshes; the earlier slot keeps its own child.
TEST(InventoryScreenTest, TwoSlotsOfOneTypeShowTheWornItemOnceInTheLaterAtEveryRefresh) {
  InventoryScreenStage s;
  Entity& spare = s.t.Make("SpareWeaponSlot", &*s.ui->_Window);
  Entity& frame = s.t.Make("Frame", &spare);  // the designer's own picture in the slot
  s.ui->_SlotList = {InventoryScreenStage::Slot(Type::MainWeapon, spare),
                     InventoryScreenStage::Slot(Type::Helmet, *s.helmetSlot),
                     InventoryScreenStage::Slot(Type::MainWeapon, *s.weaponSlot)};
  for (int refresh = 0; refresh < 3; ++refresh) {
    s.ui->RefresInventory();
    s.t.Step();
    EXPECT_EQ(s.weaponSlot->ChildCount(), 1u) << refresh;
    EXPECT_EQ(s.helmetSlot->ChildCount(), 0u) << refresh;
    ASSERT_EQ(spare.ChildCount(), 1u) << refresh;
    EXPECT_EQ(&spare.Child(0), &frame);
  }
}

TEST(InventoryScreenTest, TheComparisonSplitsGainsAndLossesAgainstTheWornItem) {
  struct Case {
    Item selected, compared;
    const char* positive;
    const char* negative;
  };
  // Damage 12 - 15 = -3 goes to the losses and armour 3 - 1 = +2 to the gains. The line break
  // belongs to the armour line itself and is there even when no damage line precedes it. A stat
  // with no difference is left out, so two items with equal stats give two empty texts.
  const Case cases[] = {
      {MakeItem("A", Type::MainWeapon, 12, 3), MakeItem("B", Type::MainWeapon, 15, 1), "\nArmor +2",
       "Damage -3"},
      {Item("A", Type::Ring, false, 1.5f, 2, 3, 4, ""), Item("", Type::Ring, false, 0, 0, 0, 0, ""),
       "Damage +1.5\nArmor +2\nMax Health +3\nHealth ReGen +4", ""},
      {MakeItem("A", Type::Boot, 5), MakeItem("B", Type::Boot, 5), "", ""},
  };
  for (const Case& c : cases) {
    std::string positive, negative;
    InventoryManagerUi::CompareTexts(c.selected, c.compared, positive, negative);
    EXPECT_EQ(positive, c.positive);
    EXPECT_EQ(negative, c.negative);
  }
}

TEST(InventoryScreenTest, SelectingShowsTheComparisonAndEquippingFliesIntoTheSlot) {
  InventoryScreenStage s;
  s.Bag().push_back(MakeItem("Sword", Type::MainWeapon, 12, 3));
  // RougeSpell starts with 30 damage and no armour; the new values make the differences to the
  // Sword -3 and +2.
  s.Bag()[0]._Damage = 15;
  s.Bag()[0]._Armor = 1;
  s.inventory->CalculateInventoryStats();
  s.ui->OpenInventory();
  s.IconAt(1).GetComponent<Button>()->Click();
  EXPECT_TRUE(s.ui->_StatsWindow->ActiveSelf());
  EXPECT_EQ(s.ui->_ItemNameText->text, "Sword");
  EXPECT_EQ(s.ui->_PositiveStatsText->text, "\nArmor +2");
  EXPECT_EQ(s.ui->_NegativeStatsText->text, "Damage -3");
  EXPECT_EQ(s.ui->_SlotHighlight->GetTransform().Position(), Vector3(300, 300, 0));

  s.ui->_EquipButton->Click();
  s.ui->_EquipButton->Click();  // a second tap during the flight does nothing
  EXPECT_FALSE(s.ui->_StatsWindow->ActiveSelf());
  EXPECT_FALSE(s.Bag()[1]._Equiped);  // not before the icon lands
  // Six frames of 0.05 s, enough for the icon to land. The item is then worn and the totals are
  // redone without a call from the test: 12 and 3 are the Sword's own values.
  s.t.StepSeconds(0.3f);
  EXPECT_TRUE(s.Bag()[1]._Equiped);
  EXPECT_FALSE(s.Bag()[0]._Equiped);
  EXPECT_FLOAT_EQ(s.inventory->_AllDamage, 12);
  EXPECT_FLOAT_EQ(s.inventory->_AllArmor, 3);
  // The old weapon is back in the grid as a selectable icon; the new one in the slot.
  EXPECT_TRUE(s.IconAt(0).GetComponent<Button>()->interactable);
  EXPECT_FALSE(s.IconAt(1).GetComponent<Button>()->interactable);
  EXPECT_EQ(s.weaponSlot->Child(0).GetComponent<Image>()->sprite->Name(), "Sword");
  EXPECT_EQ(s.ui->_TotalWeaponDamageText->text, "12");
}

TEST(InventoryScreenTest, ThrowingAwayRemovesTheItemAndTheGridFollows) {
  InventoryScreenStage s;
  s.Bag().push_back(MakeItem("Cap", Type::Helmet, 0, 2));
  s.Bag().push_back(MakeItem("Cap", Type::Helmet, 0, 2));  // two alike: one goes
  s.ui->OpenInventory();
  // Cell 2 holds the second of the two equal Caps. Removing by value could take both; the bag must
  // go from 3 items to 2.
  s.IconAt(2).GetComponent<Button>()->Click();
  s.ui->_TrashButton->Click();
  EXPECT_EQ(s.Bag().size(), 2u);
  EXPECT_FALSE(s.ui->_StatsWindow->ActiveSelf());
  s.t.Step();
  EXPECT_EQ(s.Grid().Child(2).ChildCount(), 0u);
}

TEST(InventoryScreenTest, AFullBagShowsTheSignAndATappedPickupStaysWhereItIs) {
  InventoryScreenStage s;
  while (s.Bag().size() < 28) s.Bag().push_back(MakeItem("Cap", Type::Helmet, 1));
  // The bag was filled behind the screen's back, so it takes a frame for the sign to follow.
  s.t.Step();
  EXPECT_TRUE(s.ui->_InventoryFullSign->ActiveSelf());
  InventoryPickUpItemUi& pickup = s.Drop(MakeItem("Sword", Type::MainWeapon, 5));
  // With 28 of 28 places taken none can be reserved, so no flight starts and the button keeps its
  // item.
  s.Tap(pickup);
  s.t.StepSeconds(0.5f);
  EXPECT_TRUE(pickup.GetEntity().ActiveSelf());
  EXPECT_FALSE(pickup.Flying());
  EXPECT_EQ(s.Bag().size(), 28u);
}

TEST(InventoryScreenTest, QuickTapsNeverOverfillTheBagNorAddAnItemTwice) {
  InventoryScreenStage s;
  while (s.Bag().size() < 27) s.Bag().push_back(MakeItem("Cap", Type::Helmet, 1));
  InventoryPickUpItemUi& first = s.Drop(MakeItem("Sword", Type::MainWeapon, 5));
  InventoryPickUpItemUi& second = s.Drop(MakeItem("Sword", Type::MainWeapon, 6));
  // 27 items and the place held for this flight make 28, so the second button is refused before
  // anything has landed. Damage 5 and 6 tell which of the two Swords arrives.
  s.Tap(first);
  s.Tap(first);   // the same flying button again
  s.Tap(second);  // the one free place is already held
  EXPECT_TRUE(first.Flying());
  EXPECT_FALSE(second.Flying());
  s.t.StepSeconds(0.3f);
  EXPECT_EQ(s.Bag().size(), 28u);
  EXPECT_EQ(s.Bag().back()._Damage, 5);
  EXPECT_FALSE(first.GetEntity().ActiveSelf());  // back in the pool
  EXPECT_TRUE(second.GetEntity().ActiveSelf());
  // Landing turns the held place into an item; a count left at 1 would block a place for later
  // pickups.
  EXPECT_EQ(s.inventory->ReservedPlaces(), 0);
  s.Tap(second);
  s.t.StepSeconds(0.3f);
  EXPECT_EQ(s.Bag().size(), 28u);
}

TEST(InventoryScreenTest, APickupFliesToTheInventoryButtonAndLandsOnce) {
  InventoryScreenStage s;
  InventoryPickUpItemUi& pickup = s.Drop(MakeItem("Sword", Type::MainWeapon, 5));
  EXPECT_EQ(pickup.GetComponent<Image>()->sprite->Name(), "Sword");
  s.Tap(pickup);
  s.t.Step(2);
  const Vector3 halfway = pickup.GetTransform().Position();
  EXPECT_GT(halfway.y, 0);
  EXPECT_LT(halfway.y, 500);
  s.t.StepSeconds(0.3f);
  EXPECT_EQ(s.Bag().size(), 2u);
  EXPECT_EQ(s.Grid().Child(1).ChildCount(), 1u);  // the screen was refreshed
  // Switched off mid-flight, a button gives its held place back and adds nothing.
  InventoryPickUpItemUi& other = s.Drop(MakeItem("Cap", Type::Helmet, 1));
  s.Tap(other);
  other.GetEntity().SetActive(false);
  EXPECT_EQ(s.inventory->ReservedPlaces(), 0);
  s.t.StepSeconds(0.3f);
  EXPECT_EQ(s.Bag().size(), 2u);
}

TEST(InventoryScreenTest, CompanionsFollowTheWornItem) {
  InventoryScreenStage s;
  s.Bag()[0]._VariantName = "Blue";
  Entity& hero = s.t.Make("HeroModel");
  for (const char* name : {"RougeSpell", "Sword", "Blue", "Red"}) {
    s.t.Make(name, &hero).SetActive(false);
  }
  // Off before the component is added, so that its work happens on the switch-on below, where the
  // child named after the worn weapon comes on and Sword stays off.
  hero.SetActive(false);
  hero.AddComponent<ActiveChildObjectByInventoryItemName>();
  hero.SetActive(true);
  EXPECT_TRUE(hero.Child(0).ActiveSelf());
  EXPECT_FALSE(hero.Child(1).ActiveSelf());
  hero.SetActive(false);
  // Switching the parent off also switches the matching child off, so it is not left on when
  // another weapon is worn later.
  EXPECT_FALSE(hero.Child(0).ActiveSelf());

  Entity& skin = s.t.Make("Skin");
  for (const char* name : {"Blue", "Red"}) s.t.Make(name, &skin);
  skin.AddComponent<ActiveChildObjectByInventoryItemVariantName>();
  auto& hud = s.t.MakeWith<UiRPGInventoryButton>("WeaponButton");
  hud._ShowInventoryItemIcon = s.t.Make("WeaponIcon").AddComponent<Image>();
  // Both children of the skin start on; after one step the one named after the worn item's variant
  // remains.
  s.t.Step();
  EXPECT_TRUE(skin.Child(0).ActiveSelf());
  EXPECT_FALSE(skin.Child(1).ActiveSelf());
  EXPECT_EQ(hud._ShowInventoryItemIcon->sprite->Name(), "RougeSpell");
  // Changed straight in the bag with no event raised, so the components have to look at the worn
  // item again in the next step. With none worn, no variant matches and the icon loses its sprite.
  s.Bag()[0]._Equiped = false;
  s.t.Step();
  EXPECT_FALSE(skin.Child(0).ActiveSelf());
  EXPECT_EQ(hud._ShowInventoryItemIcon->sprite, nullptr);
}

}  // namespace
}  // namespace Velmora

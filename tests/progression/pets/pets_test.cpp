// Pets and characters: fresh and saved choices, a locked choice falling back to the first entry
// when the screen closes or the game loads, damaged unlock lists, the shown child, and the pet
// following the hero at its distances.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "host/storage/temp_folder.h"
#include "velmora/combat/character/player.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/progression/pets/character_manager.h"
#include "velmora/progression/pets/character_manager_ui.h"
#include "velmora/progression/pets/pet.h"
#include "velmora/progression/pets/pet_manager.h"
#include "velmora/progression/pets/pet_manager_ui.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// The world advances in frames of a quarter second, so the 1.25 seconds used further down are five
// frames.
class PetsTest : public ::testing::Test {
 protected:
  // The saved section has to be in place before the manager starts, and the step lets it read the
  // section before the test goes on.
  PetManager& MakePets(const std::string& section = "") {
    if (!section.empty()) game._Data.SetExtraData("PetManager", section);
    auto& pets = t.MakeWith<PetManager>("Pets");
    t.Step();
    return pets;
  }
  // The screen is kept off while its buttons are made and its fields filled, so that they are all
  // there when it is switched on. Setting the fields on an active screen would let it start
  // without them.
  PetManagerUi& MakeScreen() {
    Entity& e = t.Make("PetScreen");
    e.SetActive(false);
    auto& screen = e.AddComponent<PetManagerUi>();
    Entity& parent = t.Make("Buttons", &e);
    // A button's position under the parent is the index of the pet it chooses. Four are enough
    // here, although the record has eleven pets.
    for (int i = 0; i < 4; ++i) t.MakeWith<Button>("Pet" + std::to_string(i), &parent);
    screen._PetsParent = parent;
    screen._BuyButton = t.Make("Buy", &e);
    e.SetActive(true);
    return screen;
  }
  // Valid for 0 to 3 only, as neither the child nor its button is checked.
  Button& PetButton(PetManagerUi& screen, int i) {
    return *screen._PetsParent->Child(i).GetComponent<Button>();
  }

  Testing::TempFolder storage;
  TestWorld t{1, 0.25f};
  GameManager& game = t.MakeWith<GameManager>("GameManager");
};

TEST_F(PetsTest, AFreshRecordUnlocksTheFirstOfElevenAndChoosesIt) {
  PetManager& pets = MakePets();
  ASSERT_TRUE(pets._init);
  EXPECT_EQ(pets.PetsData._CurrentPetIndex, 0);
  ASSERT_EQ(pets.PetsData._PetsUnlock.size(), 11u);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(bool(pets.PetsData._PetsUnlock[i]), i == 0) << i;
  game._BeforSave.Invoke();
  // The whole text is compared, so renaming a field, changing their order or changing the number
  // of pets breaks this test, and with it the reading of existing saves.
  EXPECT_EQ(
      game._Data.GetExtraData("PetManager"),
      R"({"_CurrentPetIndex":0,"_PetsUnlock":[true,false,false,false,false,false,false,false,false,false,false]})");
}

TEST_F(PetsTest, ALockedChoiceShowsTheUnlockButtonAndFallsBackWhenTheScreenCloses) {
  PetManager& pets = MakePets();
  PetManagerUi& screen = MakeScreen();
  t.Step();
  // The button of the current choice cannot be pressed; when pet 3 is chosen, button 0 becomes
  // usable again and button 3 does not.
  EXPECT_FALSE(PetButton(screen, 0).interactable);
  PetButton(screen, 3).Click();
  t.Step();
  // A locked pet may be chosen while the screen is open, so the player can look at it. The choice
  // is only taken back on closing.
  EXPECT_EQ(pets.PetsData._CurrentPetIndex, 3);
  EXPECT_TRUE(screen._BuyButton->ActiveSelf());
  EXPECT_FALSE(PetButton(screen, 3).interactable);
  EXPECT_TRUE(PetButton(screen, 0).interactable);
  // Switching the screen off does the check at once, without a frame: pet 3 is still locked, so
  // the choice returns to 0.
  screen.GetEntity().SetActive(false);
  EXPECT_EQ(pets.PetsData._CurrentPetIndex, 0);

  screen.GetEntity().SetActive(true);
  PetButton(screen, 3).Click();
  // Unlocking happens before the screen closes, so this time the check finds pet 3 unlocked and
  // keeps it. The buy button disappears within the call.
  screen.UnlockPet(3);
  EXPECT_FALSE(screen._BuyButton->ActiveSelf());
  screen.GetEntity().SetActive(false);
  EXPECT_EQ(pets.PetsData._CurrentPetIndex, 3);
  screen.UnlockPet(40);  // no such pet: logged, nothing changes
  EXPECT_EQ(pets.PetsData._PetsUnlock.size(), 11u);
}

TEST_F(PetsTest, SavedChoicesAreCheckedWhenTheyAreRead) {
  struct Case {
    const char* section;
    int choice;
    size_t unlocks;
  };
  // In order: entry 2 is unlocked and kept; entry 1 exists but is locked; 30 lies past the eleven
  // pets; -1 comes with an empty list; the last index is not a number. All but the first fall back
  // to 0, and the unlock list is brought to eleven entries every time.
  for (const Case& c : {Case{R"({"_CurrentPetIndex":2,"_PetsUnlock":[true,false,true]})", 2, 11},
                        Case{R"({"_CurrentPetIndex":1,"_PetsUnlock":[true,false,true]})", 0, 11},
                        Case{R"({"_CurrentPetIndex":30,"_PetsUnlock":[true]})", 0, 11},
                        Case{R"({"_CurrentPetIndex":-1,"_PetsUnlock":[]})", 0, 11},
                        Case{R"({"_CurrentPetIndex":"two"})", 0, 11}}) {
    SCOPED_TRACE(c.section);
    TestWorld w{1, 0.25f};
    auto& g = w.MakeWith<GameManager>("GameManager");
    g._Data.SetExtraData("PetManager", c.section);
    auto& pets = w.MakeWith<PetManager>("Pets");
    w.Step();
    ASSERT_TRUE(pets._init);
    EXPECT_EQ(pets.PetsData._CurrentPetIndex, c.choice);
    EXPECT_EQ(pets.PetsData._PetsUnlock.size(), c.unlocks);
    EXPECT_TRUE(w.Faults().empty());
  }
}

TEST_F(PetsTest, TheCharacterSideKeepsItsOwnSectionAndShowsTheChosenModel) {
  game._Data.SetExtraData("CharacterManager",
                          R"({"_CurrentCharacterIndex":1,"_CharactersUnlock":[true,true]})");
  auto& characters = t.MakeWith<CharacterManager>("Characters");
  auto& shown = t.MakeWith<ActiveChildObjectByCurrentCharacterIndex>("Models");
  for (const char* name : {"Knight", "Lisa", "Elder"}) t.Make(name, &shown.GetEntity());
  t.Step(2);
  EXPECT_EQ(characters._CharacterData._CurrentCharacterIndex, 1);
  EXPECT_FALSE(shown.GetEntity().Child(0).ActiveSelf());
  EXPECT_TRUE(shown.GetEntity().Child(1).ActiveSelf());
  // Written straight into the data with no event raised: the shown model follows the index at the
  // next frame. The saved list unlocks only entries 0 and 1, so what is shown depends on the index
  // alone.
  characters._CharacterData._CurrentCharacterIndex = 2;
  t.Step();
  EXPECT_TRUE(shown.GetEntity().Child(2).ActiveSelf());
  game._BeforSave.Invoke();
  EXPECT_NE(game._Data.GetExtraData("CharacterManager").find("\"_CurrentCharacterIndex\":2"),
            std::string::npos);
  // Saving the characters touches their own section only. No pet manager exists in this test, so
  // nothing fills the other one.
  EXPECT_EQ(game._Data.GetExtraData("PetManager"), "");
}

// A shown choice made once the managers know the choice (a scene loaded later, the hero of the
// next level) shows it as it switches on, before its first frame: no frame of the first entry.
TEST_F(PetsTest, AShownChoiceMadeLaterShowsTheChoiceAsItSwitchesOn) {
  game._Data.SetExtraData("CharacterManager",
                          R"({"_CurrentCharacterIndex":2,"_CharactersUnlock":[true,true,true]})");
  MakePets(R"({"_CurrentPetIndex":1,"_PetsUnlock":[true,true]})");
  t.MakeWith<CharacterManager>("Characters");
  // This frame lets both managers read their sections, 2 for the character and 1 for the pet,
  // before anything that shows them exists.
  t.Step();
  Entity& looks = t.Make("Looks");
  Entity& pet = t.Make("PetLooks");
  for (Entity* e : {&looks, &pet}) {
    // Switched off first, so that children and component are complete when it is switched on; that
    // moment is what the test is about.
    e->SetActive(false);
    for (const char* name : {"First", "Second", "Third"}) t.Make(name, e);
  }
  looks.AddComponent<ActiveChildObjectByCurrentCharacterIndex>();
  pet.AddComponent<ActiveChildObjectByCurrentPetIndex>();
  looks.SetActive(true);
  pet.SetActive(true);
  // No frame has run since the two were switched on, so these checks would fail if the choice were
  // applied only in the frame update.
  EXPECT_FALSE(looks.Child(0).ActiveSelf());
  EXPECT_TRUE(looks.Child(2).ActiveSelf());
  EXPECT_FALSE(pet.Child(0).ActiveSelf());
  EXPECT_TRUE(pet.Child(1).ActiveSelf());
  // A child added after switching on still follows the choice at the next frame.
  Entity& late = t.Make("Late", &looks);
  // The late child sits at position 3 while the choice is 2, so the next frame has to switch it
  // off.
  t.Step();
  EXPECT_FALSE(late.ActiveSelf());
  EXPECT_TRUE(looks.Child(2).ActiveSelf());
  EXPECT_TRUE(t.Faults().empty());
}

// The distances 12, 8 and 45 each fall clearly on one side of a limit. Starting beyond 10 but
// stopping only within 9 leaves a gap, which keeps the pet from switching back and forth when the
// hero stays near the limit.
TEST_F(PetsTest, ThePetTravelsBeyondTenStopsWithinNineAndJumpsBeyondForty) {
  Player& hero = Testing::MakeCharacter<Player>(t, "Hero", 100);
  game._Player = hero;
  auto& pet = t.MakeWith<Pet>("Pet");
  pet.GetTransform().SetPosition({12, 0, 0});
  t.StepSeconds(1.25f);
  EXPECT_NEAR(pet.Distance(), 12, 0.5f);
  EXPECT_TRUE(pet.Travelling());
  pet.GetTransform().SetPosition({8, 0, 0});
  t.StepSeconds(1.25f);
  EXPECT_FALSE(pet.Travelling());
  // Beyond 40 the pet is put next to the hero instead of walking. The new place is 5 away from the
  // hero, inside the stopping distance, so it is not travelling afterwards.
  pet.GetTransform().SetPosition({45, 0, 0});
  t.StepSeconds(1.25f);
  EXPECT_FALSE(pet.Travelling());
  EXPECT_EQ(pet.GetTransform().Position(), Vector3(0, 0, 5));
}

// A travel leaves the body its last velocity; a pet without drag that comes within 9 units of the
// hero stands there instead of drifting on past it and turning back at every check.
TEST_F(PetsTest, APetThatArrivesStopsInsteadOfOvershooting) {
  t.SetDelta(0.1f);  // long frames
  t.Make("Floor").AddComponent<NavMeshSurface>()._Size = {80, 1, 80};
  Player& hero = Testing::MakeCharacter<Player>(t, "Hero", 100);
  game._Player = hero;
  auto& pet = t.MakeWith<Pet>("Pet");
  auto& body = pet.GetEntity().AddComponent<Rigidbody3D>();
  body._UseGravity = false;
  pet.GetTransform().SetPosition({25, 0, 0});
  t.StepSeconds(4);
  const Vector3 resting = pet.GetTransform().Position();
  EXPECT_LT(Math::Distance(resting, hero.GetTransform().Position()), Pet::kStopDistance);
  EXPECT_LT(Math::Magnitude(body.Velocity()), 1e-3f);
  t.StepSeconds(3);
  EXPECT_LT(Math::Distance(pet.GetTransform().Position(), resting), 1e-3f);
  EXPECT_FALSE(pet.Travelling());
}

}  // namespace
}  // namespace Velmora

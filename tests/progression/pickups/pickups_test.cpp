// Pickups: the magnetic flight of coins and potions and what they give, their reuse from the pool,
// the chest, the healing zone and the coin label.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/player.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/ui/text.h"
#include "velmora/progression/pickups/chest.h"
#include "velmora/progression/pickups/chest_item_maker.h"
#include "velmora/progression/pickups/magnetic_pickup.h"
#include "velmora/progression/pickups/medic.h"
#include "velmora/progression/pickups/ui_coin_text.h"

namespace Velmora {
namespace {

using Testing::CombatStage;
using Testing::MakeCharacter;

// Puts a hero and an effect template on top of the combat stage. Frames last a sixteenth of a
// second, so 1.5 seconds are 24 frames, enough for the one-second flight and its end.
struct MagneticPickupStage : CombatStage {
  MagneticPickupStage() : CombatStage(1, 0.0625f) {
    hero = &MakeCharacter<Player>(t, "Hero", 100);
    game->_Player = *hero;
    burst = &Template("Burst");
    burst->AddComponent<Testing::EffectMark>();
  }
  // Builds the pickup switched off, so its body, collider and effect are present when it is
  // switched on. It is then reported as visible, because an unseen pickup never starts its flight.
  template <class P>
  P& MakePickup(Vector3 at) {
    Entity& e = t.Make("Pickup");
    e.SetActive(false);
    e.GetTransform().SetPosition(at);
    // Without this a waiting pickup would fall, and its distance to the hero would no longer be
    // the one the test chose.
    e.AddComponent<Rigidbody3D>()._UseGravity = false;
    e.AddComponent<BoxCollider3D>();
    P& pickup = e.AddComponent<P>();
    pickup._Particle = *burst;
    e.SetActive(true);
    HookCaller::BecameVisible(pickup);
    return pickup;
  }
  Player* hero;
  Entity* burst;
};

TEST(PickupsTest, ACoinWithinReachFliesToTheHeroForOneSecondThenCounts) {
  MagneticPickupStage s;
  // The reach is 5 and the limit itself is outside: 4.9 starts the flight, exactly 5 does not.
  Coin& near = s.MakePickup<Coin>({4.9f, 0, 0});
  Coin& far = s.MakePickup<Coin>({5, 0, 0});
  s.t.Step();
  EXPECT_TRUE(near._procces);
  EXPECT_FALSE(far._procces);
  // During the flight the pickup is moved by its own code, so physics must neither push it nor let
  // it collide.
  EXPECT_TRUE(near.GetComponent<Rigidbody3D>()->IsKinematic());
  EXPECT_FALSE(near.GetComponent<BoxCollider3D>()->Enabled());
  s.t.Step(15);  // one second is 16 frames; the time-out comes in the frame after
  EXPECT_EQ(s.game->_Data._Coin, 0);
  EXPECT_GT(near.GetTransform().Position().y, 5);  // on its way up above the hero
  // Together with the 16 frames before, this passes the time-out; the coin counts only now, not
  // when the flight starts.
  s.t.Step(2);
  EXPECT_EQ(s.game->_Data._Coin, 1);
  EXPECT_FALSE(near.GetEntity().ActiveSelf());
  ASSERT_EQ(s.Effects(*s.burst).size(), 1u);
  // The flight ends 10 above the hero at the origin, and the effect appears there. Only the near
  // coin leaves one.
  EXPECT_LT(Math::Distance(s.Effects(*s.burst)[0]->GetTransform().Position(), {0, 10, 0}), 0.01f);
}

TEST(PickupsTest, ThreeCoinsCountThreeAndAReusedCoinFliesAgain) {
  MagneticPickupStage s;
  for (float x : {1.f, 2.f, 3.f}) s.MakePickup<Coin>({x, 0, 0});
  s.t.StepSeconds(1.5f);
  EXPECT_EQ(s.game->_Data._Coin, 3);

  Coin& coin = s.MakePickup<Coin>({1, 0, 0});
  s.t.StepSeconds(1.5f);
  coin.GetTransform().SetPosition({2, 0, 0});
  coin.GetEntity().SetActive(true);  // handed out again by the pool
  // Switching on has to undo what the last flight left behind. With the flag still set or the
  // collider still off, a pooled coin could not be collected a second time.
  EXPECT_FALSE(coin._procces);
  EXPECT_FALSE(coin.GetComponent<Rigidbody3D>()->IsKinematic());
  EXPECT_TRUE(coin.GetComponent<BoxCollider3D>()->Enabled());
  // Visibility has to be reported again for the second use. The coin then counts twice, which
  // takes the total from 3 to 5.
  HookCaller::BecameVisible(coin);
  s.t.StepSeconds(1.5f);
  EXPECT_EQ(s.game->_Data._Coin, 5);
}

TEST(PickupsTest, AnUnseenPickupWaitsAndOneWhoseHeroIsGoneGivesNothing) {
  MagneticPickupStage s;
  Coin& coin = s.MakePickup<Coin>({1, 0, 0});
  HookCaller::BecameInvisible(coin);
  s.t.StepSeconds(1.5f);
  EXPECT_FALSE(coin._procces);

  HealthPostion& potion = s.MakePickup<HealthPostion>({1, 0, 0});
  s.hero->Health.SetValue(50);
  // One frame starts the flight, so the hero disappears while the potion is already on its way. It
  // must still finish and switch off without a fault.
  s.t.Step();
  s.t->Destroy(s.hero->GetEntity());
  s.t.StepSeconds(1.5f);
  EXPECT_FALSE(potion.GetEntity().ActiveSelf());
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST(PickupsTest, APotionHealsTheHeroByTwenty) {
  MagneticPickupStage s;
  s.hero->Health.SetValue(50);
  s.MakePickup<HealthPostion>({1, 0, 0});
  s.t.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(s.hero->Health.Value(), 70);
  s.MakePickup<HealthPostion>({1, 0, 0});
  s.t.StepSeconds(1.5f);
  // The second potion brings 70 to 90; this one would make 110.
  s.MakePickup<HealthPostion>({1, 0, 0});
  s.t.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(s.hero->Health.Value(), 100);  // the character's heal caps it
}

// Stands in for the real item maker and notes the name of each chest that asks for an item, so a
// test sees both how often and by which chest it was called.
class CountingChestMaker : public Component, public IChestItemMaker {
  VELMORA_OBJECT(CountingChestMaker, Component)

 public:
  std::vector<std::string> made;
  void CreateItem(Entity& chest) override { made.push_back(chest.Name()); }
};

TEST(PickupsTest, AChestOpensOnceWhenTheHeroComesNear) {
  MagneticPickupStage s;
  auto& maker = s.t.MakeWith<CountingChestMaker>("SkillBook");
  // The chest finds its maker through this role, so the counting one must be put there before the
  // chest opens.
  ChestItemMaker::_Role.Take(maker);
  Entity& e = s.t.Make("Chest");
  e.GetTransform().SetPosition({8, 0, 0});
  auto& chest = e.AddComponent<Chest>();
  chest._anim = e.AddComponent<Animator>();
  HookCaller::BecameVisible(chest);
  s.t.Step();
  EXPECT_FALSE(chest._opened);
  e.GetTransform().SetPosition({7.9f, 0, 0});
  // The opening distance is just under 8. Five frames within reach must still give a single item,
  // which the list with one entry proves.
  s.t.Step(5);
  EXPECT_TRUE(chest._opened);
  EXPECT_THAT(maker.made, ::testing::ElementsAre("Chest"));
}

TEST(PickupsTest, TheHealingZoneHealsWhatIsHealableAndRaisesItsEvent) {
  MagneticPickupStage s;
  s.hero->Health.SetValue(40);
  auto& zone = s.t.MakeWith<Medic>("Fountain");
  zone._HealValue = FloatReference(25);
  int entered = 0;
  zone.OnEnter.AddListener([&] { ++entered; });
  // The rock has nothing to heal, so neither healing nor the event happens; the event tells of a
  // healing, not of every entry.
  HookCaller::TriggerEnter3D(zone, s.t.Make("Rock"));
  EXPECT_EQ(entered, 0);
  HookCaller::TriggerEnter3D(zone, s.hero->GetEntity());
  EXPECT_FLOAT_EQ(s.hero->Health.Value(), 65);
  EXPECT_EQ(entered, 1);
}

TEST(PickupsTest, TheCoinLabelShowsTheCountFromTheFirstFrame) {
  MagneticPickupStage s;
  Entity& e = s.t.Make("Coins");
  Text& label = e.AddComponent<Text>();
  e.AddComponent<UiCoinText>();
  s.t.Step();
  EXPECT_EQ(label.text, "0");
  // The count is changed directly in the data, so the label has to read it anew in the frame
  // instead of waiting for an event.
  s.game->_Data._Coin = 12;
  s.t.Step();
  EXPECT_EQ(label.text, "12");
}

}  // namespace
}  // namespace Velmora

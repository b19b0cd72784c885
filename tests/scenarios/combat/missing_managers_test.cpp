// A scene written from the reference alone, with a hero, a goblin that claws back and a slash, and
// none of the managers their hits call on: --check warns about each missing manager at the first
// component that needs it, and playing the scene still lets the hits land and the goblin die.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/host/files/game_check.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kBareFight = R"({"entities": [
  {"name": "Hero", "position": [3, 0, 0], "components": [
    {"type": "Rigidbody2D", "fields": {"_GravityScale": 0}},
    {"type": "BoxCollider2D", "fields": {"_Size": [1, 1]}},
    {"type": "Player", "fields": {"MaxHealth": 100}}]},
  {"name": "Goblin", "components": [
    {"type": "Rigidbody2D", "fields": {"_GravityScale": 0}},
    {"type": "BoxCollider2D", "fields": {"_Size": [1, 1]}},
    {"type": "Enemy", "fields": {"MaxHealth": 30}}]},
  {"name": "Claw", "position": [3, 0, 0], "components": [
    {"type": "BoxCollider2D", "fields": {"_IsTrigger": true, "_Size": [1, 1]}},
    {"type": "HurtBox2D", "fields": {"_damageValue": 10}}]},
  {"name": "Slash", "components": [
    {"type": "BoxCollider2D", "fields": {"_IsTrigger": true, "_Size": [1, 1]}},
    {"type": "DamageBox2D", "fields": {"_damageValue": 50}}]}
]})";

class MissingManagers : public ::testing::Test {
 protected:
  MissingManagers() {
    game.Write("game.json", R"({"firstScene": "Fight", "scenes": {"Fight": "scenes/fight.json"}})");
    game.Write("scenes/fight.json", kBareFight);
  }
  Testing::TempFolder game{false};
  Testing::TempFolder saves;
};

TEST_F(MissingManagers, CheckWarnsAboutEachManagerTheFightCallsOnWithItsPlace) {
  const GameCheck check = CheckGame(game.Path());
  EXPECT_THAT(check.errors, ::testing::IsEmpty());
  EXPECT_THAT(
      check.warnings,
      ElementsAre("scenes/fight.json: entities[0].components[2] \"Player\": needs a SoundManager "
                  "in the scene to play its damage and death sounds, and the scene has none; 1 "
                  "more component(s) of the scene need it too",
                  "scenes/fight.json: entities[0].components[2] \"Player\": needs a VfxManager in "
                  "the scene to show its damage and death effects and shake the camera, and the "
                  "scene has none; 1 more component(s) of the scene need it too"));
}

TEST_F(MissingManagers, WithoutSoundOrEffectsTheHitsStillLandAndTheGoblinDies) {
  Testing::GamePlay play(game.Path(), "");
  World& world = play.GetWorld();
  for (int frame = 0; frame < 10; ++frame) world.Step(1.f / 60);
  const Enemy* goblin = world.FindAll<Enemy>(true).front();
  const Player* hero = world.FindAll<Player>(true).front();
  EXPECT_FALSE(goblin->_isAlive);
  EXPECT_FALSE(goblin->GetEntity().ActiveSelf());
  EXPECT_EQ(hero->Health.Value(), 90);
  // The load logged the warnings once; each hit logs what it missed.
  EXPECT_EQ(world.GetLog().CountContaining("needs a SoundManager"), 1u);
  EXPECT_THAT(world.GetLog().Entries().back().text, HasSubstr("missing reference: "));
  EXPECT_TRUE(
      world.GetLog().Contains("Fault in Enemy.Die on \"Goblin\": missing reference: SoundManager"));
}

}  // namespace
}  // namespace Velmora

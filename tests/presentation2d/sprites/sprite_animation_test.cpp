// Sprite sequences: the stepped player with its frame actions and end callback, the component that
// plays the chosen one of several, the looping one, and the sprite chosen by health.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "combat/combat_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/presentation2d/sprites/sprite_animation.h"
#include "velmora/presentation2d/sprites/sprite_animation_2d.h"
#include "velmora/presentation2d/sprites/sprite_animator_2d.h"
#include "velmora/presentation2d/sprites/sprite_state.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;

// Drives sprite sequences and checks which sprite comes out after each call or frame. The first
// two tests call the stepped player's Run directly with 0.05 s; the component tests step a test
// world and read the renderer's sprite afterwards. Sprites are compared by pointer and turned into
// positions in a shared list, so an expected sequence reads as plain numbers. Faults raised inside
// a world step are collected by the world and checked there.
std::shared_ptr<Sprite> MakeSprite() { return Sprite::Create(std::make_shared<Texture>(2, 2)); }

class SpritesTest : public ::testing::Test {
 protected:
  SpritesTest() {
    for (auto& s : sprites) s = MakeSprite();
  }
  // Which of `sprites` each value is (-1 for none or another).
  std::vector<int> Indices(const std::vector<std::shared_ptr<Sprite>>& shown) const {
    std::vector<int> out;
    for (const auto& s : shown) {
      auto it = std::find(sprites.begin(), sprites.end(), s);
      out.push_back(it == sprites.end() ? -1 : static_cast<int>(it - sprites.begin()));
    }
    return out;
  }
  // The 4 is a size, not an element, because an int does not convert to a shared_ptr; the
  // constructor replaces the four null pointers.
  std::vector<std::shared_ptr<Sprite>> sprites{4};
};

TEST_F(SpritesTest, EachFrameShowsForFourCallsAtFiftyMillisecondsAndTheEndCallsOncePerStart) {
  SpriteAnimation animation;
  EXPECT_EQ(animation.Run(0.05f), nullptr);  // nothing started
  int ends = 0, passes = 0;
  animation._OnEnd.Add([&] { ++ends; });
  animation.Start({sprites[0], sprites[1], sprites[2]});
  // Set after Start, because Start discards the actions of the list before it. The lambda is
  // called on the spot to build the Callback argument.
  animation.SetAction(0, [&] {
    Callback<> c;
    c.Add([&] { ++passes; });
    return c;
  }());
  std::vector<std::shared_ptr<Sprite>> shown;
  std::vector<int> endsAt;
  // 24 calls of 0.05 s make two passes: three sprites for four calls each are 12 calls a pass.
  for (int call = 1; call <= 24; ++call) {
    shown.push_back(animation.Run(0.05f));
    endsAt.push_back(ends);
  }
  EXPECT_THAT(Indices(shown), ElementsAre(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,  //
                                          0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2));
  EXPECT_EQ(endsAt[10], 0);
  EXPECT_EQ(endsAt[11], 1);  // the twelfth call leaves frame 2 of the first pass
  EXPECT_EQ(ends, 1);        // and the second pass ends without it
  EXPECT_EQ(passes, 2);      // frame 0's action at the start of each pass
  EXPECT_EQ(animation.Frame(), 0);

  animation.Start({sprites[3]});  // the old list's actions go; the end callback stays
  // One sprite lasts four calls, so eight calls finish this list twice, yet the end count rises by
  // one, from 1 to 2.
  for (int call = 0; call < 8; ++call) animation.Run(0.05f);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(ends, 2);
}

TEST_F(SpritesTest, ActionsCanBeClearedAndAMissingFrameIsRefused) {
  SpriteAnimation animation;
  animation.Start({sprites[0], sprites[1]});
  int begun = 0;
  Callback<> count;
  count.Add([&] { ++begun; });
  animation.SetAction(1, count);
  EXPECT_THROW(animation.SetAction(2, count), Fault);
  // Eight calls are one pass over two frames, so frame 1 begins once here; the same eight calls
  // after the clearing begin it again without counting.
  for (int call = 0; call < 8; ++call) animation.Run(0.05f);
  EXPECT_EQ(begun, 1);
  animation.ClaerActions();
  for (int call = 0; call < 8; ++call) animation.Run(0.05f);
  EXPECT_EQ(begun, 1);
  animation.Start({});
  EXPECT_EQ(animation.Run(0.05f), animation._value);  // an empty list keeps the last sprite
}

class SpriteComponentsTest : public SpritesTest {
 protected:
  SpriteComponentsTest() : t(1, 0.1f) {}
  Testing::TestWorld t;
};

TEST_F(SpriteComponentsTest, ChoosingAnotherSequenceRestartsItAtItsFirstFrameInTheSameFrame) {
  Entity& e = t.Make("Hero");
  auto& renderer = e.AddComponent<SpriteRenderer>();
  auto& animator = e.AddComponent<SpriteAnimator2D>();
  animator._Renderer = Handle<SpriteRenderer>(&renderer);
  animator._Animations = {{"idle", {sprites[0], sprites[1]}, 5},  // 0.2 s a frame
                          {"run", {sprites[2], sprites[3]}, 5}};
  std::vector<std::shared_ptr<Sprite>> shown;
  for (int i = 0; i < 5; ++i) {
    // Changed when idle's second sprite has had one of its two steps. Sprite 2 appears in this
    // step and stays for the next, so the time already spent in idle is not carried over;
    // otherwise sprite 3 would come at i = 4.
    if (i == 3) animator._CurrentAnimationIndex.SetValue(1);
    t.Step();
    shown.push_back(renderer.sprite);
  }
  EXPECT_THAT(Indices(shown), ElementsAre(0, 0, 1, 2, 2));
  animator._CurrentAnimationIndex.SetValue(7);
  t.Step();
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_NE(t.Faults()[0].find("no animation 7 among 2"), std::string::npos);
}

TEST_F(SpriteComponentsTest, ALoopingSequenceRestartsAtEveryEnableAndARateOfZeroHolds) {
  Entity& e = t.Make("Torch");
  auto& renderer = e.AddComponent<SpriteRenderer>();
  auto& loop = e.AddComponent<SpriteAnimation2D>();
  loop._Renderer = Handle<SpriteRenderer>(&renderer);
  loop._Sprites = {sprites[0], sprites[1], sprites[2]};
  loop._Fps = 5;
  std::vector<std::shared_ptr<Sprite>> shown;
  for (int i = 0; i < 7; ++i) {
    t.Step();
    shown.push_back(renderer.sprite);
  }
  // At 5 sprites a second and 0.1 s a step, a sprite lasts two steps; the seventh step wraps round
  // to the first.
  EXPECT_THAT(Indices(shown), ElementsAre(0, 0, 1, 1, 2, 2, 0));
  e.SetActive(false);
  e.SetActive(true);
  EXPECT_EQ(loop._currentFrame, 0);
  loop._Fps = 0;
  t.Step(5);
  EXPECT_EQ(renderer.sprite, sprites[0]);
  EXPECT_TRUE(t.Faults().empty());
}

// A frame that lasts as long as the frame time or longer (10 frames a second played at 10, or at 4
// on a slow device) still shows every sprite in turn, one per frame.
TEST_F(SpriteComponentsTest, ALoopAtItsOwnRateOrSlowerShowsANewSpriteEveryFrame) {
  for (const float delta : {0.1f, 0.25f}) {
    SCOPED_TRACE(delta);
    t.SetDelta(delta);
    auto& renderer = t.MakeWith<SpriteRenderer>("Spark");
    auto& loop = renderer.GetEntity().AddComponent<SpriteAnimation2D>();
    loop._Renderer = Handle<SpriteRenderer>(&renderer);
    loop._Sprites = {sprites[0], sprites[1], sprites[2]};
    loop._Fps = 10;
    std::vector<std::shared_ptr<Sprite>> shown;
    for (int i = 0; i < 5; ++i) {
      t.Step();
      shown.push_back(renderer.sprite);
    }
    EXPECT_THAT(Indices(shown), ElementsAre(0, 1, 2, 0, 1));
  }
}

TEST_F(SpritesTest, TheSpriteFollowsTheCharactersHealthAfterNonLethalHits) {
  Testing::CombatStage s;
  Enemy& crate = Testing::MakeCharacter<Enemy>(s.t, "Crate", 100);
  auto& state = crate.GetEntity().AddComponent<SpriteState>();
  state._Renderer = Handle<SpriteRenderer>(crate.GetEntity().GetComponent<SpriteRenderer>());
  // An entry applies once health is below its number, and the lowest one reached wins: 10 is below
  // both 50 and 20 and shows sprite 2. The checks follow the hits with no step between, so the
  // sprite changes within Damage.
  state.Data = {{50, sprites[1]}, {20, sprites[2]}};
  s.t.Step();
  IDamageble& side = crate;
  side.Damage(60);
  EXPECT_EQ(state._Renderer->sprite, sprites[1]);  // 40: cracked
  side.Damage(30);
  EXPECT_EQ(state._Renderer->sprite, sprites[2]);  // 10: broken
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST_F(SpriteComponentsTest, ASpriteStateWithoutACharacterReportsIt) {
  t.Make("Rock").AddComponent<SpriteState>();
  t.Step();
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_NE(t.Faults()[0].find("BaseCharacter"), std::string::npos);
}

}  // namespace
}  // namespace Velmora

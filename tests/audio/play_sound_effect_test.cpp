// The sound-playing components: one restarted source in optimised mode, overlapping holders in
// holder mode, a loop that plays on until its component is destroyed, the moments chosen by the
// event flags, a random clip through the sound manager, and PlaySound cutting off what its source
// plays.
#include <gtest/gtest.h>

#include "velmora/audio/play_sound.h"
#include "velmora/audio/play_sound_effect.h"
#include "velmora/audio/sound_manager.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/audio/audio_source.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

class PlaySoundEffectTest : public ::testing::Test {
 protected:
  // Builds the component on an inactive entity and switches it on last, so whatever runs on
  // enabling already sees the clip, volume and mode.
  PlaySoundEffect& Effect(bool optimised, bool loop = false) {
    Entity& e = t.Make("Speaker");
    e.SetActive(false);
    auto& effect = e.AddComponent<PlaySoundEffect>();
    effect._Clip = clip;
    effect._Valume = FloatReference(0.5f);
    effect._OptimizedMode = optimised;
    effect._Loop = loop;
    e.SetActive(true);
    return effect;
  }
  // Matches against the fixture's current clip, so a test that assigns a new one to that field
  // also changes which sources are counted here.
  std::vector<AudioSource*> Playing() {
    std::vector<AudioSource*> out;
    for (AudioSource* source : t->FindAll<AudioSource>()) {
      if (source->clip == clip && source->IsPlaying()) out.push_back(source);
    }
    return out;
  }

  // A tick of 1/16 s is exact in binary, and the 0.25 s clip lasts four of them.
  TestWorld t{1, 0.0625f};
  std::shared_ptr<AudioClip> clip = AudioClip::DecayingSine("Beep", 440, 0.25f, 8);
};

TEST_F(PlaySoundEffectTest, OptimisedModeRestartsItsOneSourceWhileHolderModeOverlaps) {
  PlaySoundEffect& optimised = Effect(true);
  optimised.Play();
  t.Step();
  // One tick into a four-tick clip, so the first sound is still running when the second is asked
  // for.
  optimised.Play();
  ASSERT_EQ(Playing().size(), 1u);
  // In optimised mode the source sits on the component's own entity, not on a separate holder.
  EXPECT_EQ(&Playing()[0]->GetEntity(), &optimised.GetEntity());
  EXPECT_FLOAT_EQ(Playing()[0]->volume, 0.5f);

  PlaySoundEffect& holders = Effect(false);
  holders.Play();
  t.Step();
  holders.Play();
  int named = 0;
  // Counting by name leaves out the optimised source, which may still be playing the same clip.
  for (AudioSource* source : Playing()) named += source->GetEntity().Name() == "PlaySoundEffect";
  EXPECT_EQ(named, 2);
}

TEST_F(PlaySoundEffectTest, AHolderWhoseClipEndedIsReusedWithTheNewVolumeAndClip) {
  PlaySoundEffect& holders = Effect(false);
  holders.Play();
  ASSERT_EQ(Playing().size(), 1u);
  Entity* holder = &Playing()[0]->GetEntity();
  // Six ticks are 0.375 s, enough for the clip to end and its holder to be switched off.
  t.Step(6);  // the 0.25 s clip ended
  ASSERT_TRUE(Playing().empty());
  EXPECT_FALSE(holder->ActiveSelf());

  clip = AudioClip::DecayingSine("Boop", 220, 0.25f, 8);
  holders._Clip = clip;
  holders._Valume = FloatReference(0.25f);
  holders.Play();
  holders.Play();  // the reused holder plays on: a second one
  ASSERT_EQ(Playing().size(), 2u);
  // The order matters: the reused holder is expected first and the newly made one second.
  EXPECT_EQ(&Playing()[0]->GetEntity(), holder);
  EXPECT_EQ(holder->Name(), "PlaySoundEffect");
  EXPECT_NE(&Playing()[1]->GetEntity(), holder);
  EXPECT_FLOAT_EQ(Playing()[0]->volume, 0.25f);
}

TEST_F(PlaySoundEffectTest, EachSelectedMomentPlaysAndOthersDoNot) {
  struct Case {
    const char* flag;
    // A pointer to member lets the one loop body switch on a different flag in each case.
    bool PlaySoundEffect::*field;
  };
  for (const Case& c : {Case{"_OnEnable", &PlaySoundEffect::_OnEnable},
                        Case{"_OnDisable", &PlaySoundEffect::_OnDisable},
                        Case{"_OnUpdate", &PlaySoundEffect::_OnUpdate}}) {
    SCOPED_TRACE(c.flag);
    // A new world for each case, so sources left by the one before cannot be counted.
    TestWorld w{1, 0.0625f};
    Entity& e = w.Make("Speaker");
    e.SetActive(false);
    auto& effect = e.AddComponent<PlaySoundEffect>();
    effect._Clip = clip;
    effect._Valume = FloatReference(1);
    effect.*c.field = true;
    e.SetActive(true);
    w.Step();
    const size_t afterEnable = w->FindAll<AudioSource>().size();
    e.SetActive(false);
    const size_t afterDisable = w->FindAll<AudioSource>().size();
    if (c.field == &PlaySoundEffect::_OnEnable) {
      EXPECT_EQ(afterEnable, 1u);
      // Still one: switching off plays nothing more when only the enable flag is set.
      EXPECT_EQ(afterDisable, 1u);
    } else if (c.field == &PlaySoundEffect::_OnDisable) {
      EXPECT_EQ(afterEnable, 0u);
      EXPECT_EQ(afterDisable, 1u);
    } else {
      // An update can come more than once before the count is taken, so only a lower bound is
      // checked.
      EXPECT_GE(afterEnable, 1u);
    }
  }
}

TEST_F(PlaySoundEffectTest, AHolderLoopPlaysOnWhileItsComponentIsOffUntilItIsDestroyed) {
  PlaySoundEffect& loop = Effect(false, true);
  loop.Play();
  t.StepSeconds(1);  // four lengths of the clip
  EXPECT_EQ(Playing().size(), 1u);
  loop.GetEntity().SetActive(false);
  t.StepSeconds(1);
  EXPECT_EQ(Playing().size(), 1u);
  loop.SetEnabled(false);
  loop.GetEntity().SetActive(true);
  t.StepSeconds(1);
  EXPECT_EQ(Playing().size(), 1u);
  t->Destroy(loop);
  t.StepSeconds(1);
  EXPECT_TRUE(Playing().empty());
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(PlaySoundEffectTest, FromTheSoundManagerPlaysOneOfItsClipsAtTheEntity) {
  // The component plays through the manager, so one has to be in the world before Play is called.
  t.MakeWith<SoundManager>("SoundManager");
  Entity& e = t.Make("Speaker");
  e.GetTransform().SetPosition({3, 0, 0});
  auto& effect = e.AddComponent<PlaySoundEffectFromSoundManager>();
  // With a single clip in the list the random pick is certain.
  effect._Clip = {clip};
  effect.Play();
  ASSERT_EQ(Playing().size(), 1u);
  EXPECT_EQ(Playing()[0]->GetEntity().GetTransform().Position(), Vector3(3, 0, 0));
}

TEST_F(PlaySoundEffectTest, PlaySoundCutsTheRunningClipAndStartsTheNew) {
  Entity& e = t.Make("Speaker");
  // The player works on the AudioSource of its own entity, which is the one checked below.
  auto& source = e.AddComponent<AudioSource>();
  auto& player = e.AddComponent<PlaySound>();
  auto other = AudioClip::DecayingSine("Boop", 220, 0.25f, 8);
  player._Play(clip);
  // One tick leaves the 0.25 s clip running, so the next call really has to cut it off.
  t.Step();
  player._Play(other);
  EXPECT_EQ(source.clip, other);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FALSE(source.playOnAwake);
}

}  // namespace
}  // namespace Velmora

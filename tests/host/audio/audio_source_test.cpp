// The audio model: what plays, for how long, at what speed; read back through the Audio service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "velmora/host/audio/audio.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Half a second of tone.
  std::shared_ptr<AudioClip> clip_ = AudioClip::DecayingSine("Tone", 440, 0.5f, 1);
  Testing::TestWorld t{1, 0.1f};
  Audio& audio_ = t->GetService<Audio>();

  AudioSource& Source(bool playOnAwake, std::shared_ptr<AudioClip> clip = nullptr) {
    Entity& e = t.Make("Speaker");
    // Set before the enable hook, which runs inside AddComponent: like designer values.
    auto source = std::make_unique<AudioSource>();
    source->playOnAwake = playOnAwake;
    source->clip = clip ? clip : clip_;
    return static_cast<AudioSource&>(e.AddComponent(std::move(source)));
  }
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthAndThenStops) {
  EXPECT_FLOAT_EQ(clip_->Length(), 0.5f);
  AudioSource& s = Source(false);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  // The test run uses SDL's dummy sound device: the clip goes through the mixer as well.
  if (const char* driver = std::getenv("SDL_AUDIODRIVER");
      driver && std::string(driver) == "dummy") {
    EXPECT_TRUE(audio_.DeviceOpen());
  }
  ASSERT_EQ(audio_.Playing().size(), 1u);
  EXPECT_EQ(audio_.Playing()[0].clip, clip_);
  t.Step(4);  // 0.4 s
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_TRUE(audio_.IsPlaying(*clip_));
  EXPECT_NEAR(s.PlayTime(), 0.4f, 1e-4f);
  t.Step(2);  // past 0.5 s
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(audio_.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, PitchChangesTheSpeedAndLoopingKeepsPlaying) {
  struct Case {
    float pitch;
    bool loop;
    int frames;  // of 0.1 s
    bool playing;
    float time;
  };
  const Case cases[] = {
      {2.f, false, 2, true, 0.4f},    // twice as fast
      {2.f, false, 3, false, 0.f},    // 0.6 s of clip after 0.3 s: done
      {0.5f, false, 9, true, 0.45f},  // half speed: still going after 0.9 s
      {1.f, true, 7, true, 0.2f},     // looped round once
  };
  for (const Case& c : cases) {
    AudioSource& s = Source(false);
    s.pitch = c.pitch;
    s.loop = c.loop;
    s.Play();
    t.Step(c.frames);
    EXPECT_EQ(s.IsPlaying(), c.playing) << c.pitch << " " << c.frames;
    EXPECT_NEAR(s.PlayTime(), c.time, 1e-3f) << c.pitch << " " << c.frames;
    t->DestroyImmediate(s.GetEntity());
  }
}

TEST_F(AudioSourceTest, PlayOnCreationStopAndRestart) {
  AudioSource& s = Source(true);  // plays as it is created
  EXPECT_TRUE(s.IsPlaying());
  t.Step(3);
  s.Play();  // restarts from the beginning
  EXPECT_FLOAT_EQ(s.PlayTime(), 0.f);
  t.Step();
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(audio_.PlayingCount(), 0u);

  AudioSource& silent = Source(true, nullptr);
  silent.clip.reset();
  silent.Play();  // no clip: nothing plays
  EXPECT_FALSE(silent.IsPlaying());
}

TEST_F(AudioSourceTest, SwitchingOffOrDestroyingTheEntityCutsTheSound) {
  AudioSource& a = Source(true);
  AudioSource& b = Source(true);
  EXPECT_EQ(audio_.PlayingCount(), 2u);
  a.GetEntity().SetActive(false);
  EXPECT_FALSE(a.IsPlaying());
  a.Play();  // a source on a switched-off entity does not play
  EXPECT_FALSE(a.IsPlaying());
  t->Destroy(b.GetEntity());
  t.Step();
  EXPECT_EQ(audio_.PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, TheButtonClickIsAShortBuiltInClip) {
  auto click = Resources::Load<AudioClip>("Sounds/ButtonClick");
  ASSERT_TRUE(click);
  EXPECT_GT(click->Length(), 0.01f);
  EXPECT_LT(click->Length(), 0.2f);
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/ButtonClick"), click);  // loaded once, shared
  AudioSource& s = Source(false, click);
  s.Play();
  t.Step();
  EXPECT_FALSE(s.IsPlaying());  // over within one 0.1 s frame
}

}  // namespace
}  // namespace Velmora

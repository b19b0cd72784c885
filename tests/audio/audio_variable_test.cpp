// AudioVariable: one clip, then the volume, then the pitch, all from the world's seeded source.
#include <gtest/gtest.h>

#include <memory>

#include "velmora/audio/audio_variable.h"
#include "velmora/host/audio/audio_source.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Finds the holder by its entity's name and gives null once it is gone, so the tests can also use
// it to see when the holder ends.
AudioSource* PlayingEvent(TestWorld& t) {
  for (AudioSource* s : t->FindAll<AudioSource>()) {
    if (s->GetEntity().Name() == "AudioEvent") return s;
  }
  return nullptr;
}

TEST(AudioVariableTest, DrawsClipThenVolumeThenPitchFromTheSharedSource) {
  TestWorld t(42, 0.25f);
  auto sounds = std::make_shared<AudioVariable>();
  for (const char* name : {"StepA", "StepB", "StepC"}) {
    sounds->List.push_back(AudioClip::DecayingSine(name, 300, 0.5f, 8));
  }
  sounds->MinVolume = 0.5f;
  sounds->MaxVolume = 0.9f;
  sounds->MinPitch = 0.8f;
  sounds->MaxPitch = 1.2f;
  sounds->Play();

  // A second generator with the same seed gives the same numbers only if it draws in the same
  // order and with the same bounds. Swapping volume and pitch here would fail even though both are
  // in range.
  Random replay(42);
  // The integer range leaves out its upper bound: 0, 1 or 2 for the three clips.
  const int index = replay.Range(0, 3);
  const float volume = replay.Range(0.5f, 0.9f);
  const float pitch = replay.Range(0.8f, 1.2f);
  AudioSource* source = PlayingEvent(t);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip, sounds->List[index]);
  EXPECT_FLOAT_EQ(source->volume, volume);
  EXPECT_FLOAT_EQ(source->pitch, pitch);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(source->playOnAwake);

  // The holder lasts the clip's length plus 2 seconds: ten 0.25 s ticks, then its time-out.
  t.Step(10);
  EXPECT_NE(PlayingEvent(t), nullptr);
  // Ten ticks make 2.5 s, which is the 0.5 s clip plus 2 s; the holder is still there then and
  // goes in the eleventh.
  t.Step();
  EXPECT_EQ(PlayingEvent(t), nullptr);
}

TEST(AudioVariableTest, DefaultBoundsPlayAtVolumeAndPitchOne) {
  TestWorld t;
  auto sounds = std::make_shared<AudioVariable>();
  sounds->List.push_back(AudioClip::DecayingSine("Step", 300, 0.5f, 8));
  sounds->Play();
  ASSERT_NE(PlayingEvent(t), nullptr);
  // No bounds were set, so these values come from the defaults alone.
  EXPECT_EQ(PlayingEvent(t)->volume, 1);
  EXPECT_EQ(PlayingEvent(t)->pitch, 1);
}

TEST(AudioVariableTest, AnEmptyListIsAnError) {
  TestWorld t;
  AudioVariable sounds;
  // An empty list is not taken as silence: the caller has to fill it before playing.
  EXPECT_THROW(sounds.Play(), IndexOutOfRange);
}

}  // namespace
}  // namespace Velmora

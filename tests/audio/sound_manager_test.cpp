// The sound manager: holders that play side by side and go after their clip, the music fade, the
// buttons' one click each, and the one live manager.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "velmora/audio/set_background_sound.h"
#include "velmora/audio/sound_manager.h"
#include "velmora/audio/ui_button_sound_override.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

class SoundManagerTest : public ::testing::Test {
 protected:
  // Sets up a manager with one damage clip, so the default pick is certain, and with music already
  // running. The clip lengths decide the tick counts in the tests: hit lasts 4 ticks, other 8 and
  // click 2, while both music clips last 8 s.
  SoundManagerTest() {
    hit = AudioClip::DecayingSine("Hit", 440, 0.25f, 8);
    other = AudioClip::DecayingSine("Other", 330, 0.5f, 8);
    music = AudioClip::DecayingSine("Music", 110, 8, 0);
    next = AudioClip::DecayingSine("Next", 165, 8, 0);
    click = AudioClip::DecayingSine("Click", 880, 0.125f, 20);
    manager = &t.MakeWith<SoundManager>("SoundManager");
    manager->CharacterDamageSounds = {hit};
    manager->ButtonSound = click;
    // The music channel is a child of the manager's entity, so it stays with the manager when
    // scenes change.
    Entity& channel = t.Make("Music", &manager->GetEntity());
    AudioSource& source = channel.AddComponent<AudioSource>();
    source.clip = music;
    source.loop = true;
    source.Play();
    // Has to match the clip that is playing, since asking for the current music is expected to do
    // nothing.
    manager->BackgroundSound = music;
    manager->_BackgroundSource = source;
  }
  // Live holders of a clip: sources playing it on entities other than the manager's.
  std::vector<AudioSource*> Holders(const std::shared_ptr<AudioClip>& clip) {
    std::vector<AudioSource*> out;
    for (AudioSource* s : t->FindAll<AudioSource>()) {
      // Holders are known by their entity's name. Whether they are really sounding is not asked
      // here, so tests check IsPlaying themselves.
      if (s->clip == clip && s->GetEntity().Name() == "WaitTimer") out.push_back(s);
    }
    return out;
  }
  AudioSource& Music() { return *manager->_BackgroundSource; }

  TestWorld t{7, 0.0625f};  // 1/16 s frames: exact sums
  // Points into the world above, which owns the manager.
  SoundManager* manager;
  std::shared_ptr<AudioClip> hit, other, music, next, click;
};

TEST_F(SoundManagerTest, TwoHitsInOneFramePlayTogetherAtTheirCharactersAndGoAfterTheirClip) {
  Entity& a = t.Make("A");
  a.GetTransform().SetPosition({1, 0, 0});
  Entity& b = t.Make("B");
  b.GetTransform().SetPosition({-4, 0, 2});
  // A null clip means a pick from CharacterDamageSounds, which holds only hit.
  manager->CharacterDamage(a, nullptr);
  manager->CharacterDamage(b, other);  // a given clip wins over the list
  ASSERT_EQ(Holders(hit).size(), 1u);
  ASSERT_EQ(Holders(other).size(), 1u);
  EXPECT_TRUE(Holders(hit)[0]->IsPlaying());
  EXPECT_TRUE(Holders(other)[0]->IsPlaying());
  EXPECT_EQ(Holders(hit)[0]->GetTransform().Position(), (Vector3{1, 0, 0}));
  EXPECT_EQ(Holders(other)[0]->GetTransform().Position(), (Vector3{-4, 0, 2}));

  // 0.25 s: four ticks, the time-out in the fifth frame, gone at its end.
  t.Step(5);
  EXPECT_TRUE(Holders(hit).empty());
  EXPECT_EQ(Holders(other).size(), 1u);
  // Nine ticks in all: eight for the 0.5 s clip and one for its time-out.
  t.Step(4);
  EXPECT_TRUE(Holders(other).empty());
}

TEST_F(SoundManagerTest, AHolderWhoseClipEndedPlaysTheNextClipWhileOneStillPlayingIsNotTaken) {
  Entity& a = t.Make("A");
  a.GetTransform().SetPosition({1, 0, 0});
  manager->CharacterDamage(a, hit);
  Entity* first = &Holders(hit)[0]->GetEntity();
  t.Step(6);  // the 0.25 s hit ended; its holder is switched off
  ASSERT_TRUE(Holders(hit).empty());
  const size_t entities = t->LiveEntityCount();

  manager->CharacterDamage(a, other);
  manager->CharacterDamage(a, hit);  // the first holder is busy again: a new one
  ASSERT_EQ(Holders(other).size(), 1u);
  ASSERT_EQ(Holders(hit).size(), 1u);
  EXPECT_EQ(&Holders(other)[0]->GetEntity(), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_TRUE(Holders(other)[0]->IsPlaying());
  EXPECT_EQ(first->GetTransform().Position(), (Vector3{1, 0, 0}));
  EXPECT_NE(&Holders(hit)[0]->GetEntity(), first);
  // The reused holder back from the idle store, and the new one.
  EXPECT_EQ(t->LiveEntityCount(), entities + 2);

  manager->CharacterHit();  // no position: the reused holder is back at the origin
  t.Step(20);
  manager->Ui();
  for (AudioSource* s : t->FindAll<AudioSource>()) {
    if (s->GetEntity().Name() == "WaitTimer" && s->GetEntity().ActiveSelf()) {
      EXPECT_EQ(s->GetTransform().Position(), (Vector3{0, 0, 0}));
    }
  }
}

TEST_F(SoundManagerTest, WithAnEmptyDefaultListNothingPlaysNotEvenAGivenClip) {
  manager->CharacterDieSounds.clear();
  // The list decides first: when it is empty, even the clip passed in is not played.
  manager->CharacterDie(t.Make("A"), other);
  EXPECT_TRUE(Holders(other).empty());
}

TEST_F(SoundManagerTest, TheDefaultClipIsAUniformPickFromTheSeededSource) {
  auto third = AudioClip::DecayingSine("Third", 500, 0.25f, 8);
  manager->CharacterDamageSounds = {hit, other, third};
  Entity& a = t.Make("A");
  // All thirty play in one frame, so no holder is free for reuse and each keeps its own clip for
  // the comparison.
  for (int i = 0; i < 30; ++i) manager->CharacterDamage(a, nullptr);
  // The picks follow the world's one random source, draw for draw.
  Random replay(7);
  std::vector<std::shared_ptr<AudioClip>> expected;
  // The replay uses the fixture's seed 7 and draws 0, 1 or 2. It matches only while nothing else
  // has drawn from the world's source before the thirty calls.
  for (int i = 0; i < 30; ++i)
    expected.push_back(manager->CharacterDamageSounds[replay.Range(0, 3)]);
  std::vector<std::shared_ptr<AudioClip>> played;
  for (AudioSource* s : t->FindAll<AudioSource>()) {
    if (s->GetEntity().Name() == "WaitTimer") played.push_back(s->clip);
  }
  EXPECT_EQ(played, expected);
}

TEST_F(SoundManagerTest, AMusicChangeFadesOutForTwoSecondsThenFadesTheNewClipIn) {
  manager->SetBackgroundSound(music);  // already playing: nothing
  // 40 ticks are 2.5 s, longer than a fade-out, so a fade started by mistake would show in the
  // volume.
  t.Step(40);
  EXPECT_FLOAT_EQ(Music().volume, 1);

  manager->SetBackgroundSound(next);
  t.Step(32);  // 2 s of ticks: the last one reaches 0
  EXPECT_FLOAT_EQ(Music().volume, 0);
  // The old clip stays in place at volume 0 until the time-out in the next frame.
  EXPECT_EQ(Music().clip, music);
  t.Step();  // the time-out: the new clip starts
  EXPECT_EQ(Music().clip, next);
  EXPECT_EQ(manager->BackgroundSound, next);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FLOAT_EQ(Music().volume, 0);
  // The fade-in takes another 2 s, or 32 ticks of 0.0625 s.
  t.Step(32);
  EXPECT_FLOAT_EQ(Music().volume, 1);
  // Driven through the designer component too.
  t.MakeWith<SetBackgroundSound>("Changer").SetSound(music);
  // 32 ticks of fade-out and one more for the time-out that swaps the clip.
  t.Step(33);
  EXPECT_EQ(Music().clip, music);
}

TEST_F(SoundManagerTest, AButtonThatSurvivesManyLoadsStillClicksOnce) {
  Button* kept = nullptr;
  t->RegisterScene("Menu", [&](World& w, Scene&) {
    Entity& k = w.CreateEntity("Kept");
    kept = &k.AddComponent<Button>();
    // Keeps the button through the two later loads, so the manager meets the same button again
    // each time.
    w.KeepAlive(k);
  });
  t->RegisterScene("Level", [](World& w, Scene&) { w.CreateEntity("Ground"); });
  ASSERT_TRUE(t->LoadSceneNow("Menu"));
  ASSERT_TRUE(t->LoadSceneNow("Level"));
  ASSERT_TRUE(t->LoadSceneNow("Level"));
  // A listener added on every load without a check would give more than one here, and as many
  // clicks at once.
  EXPECT_EQ(kept->onClick.RuntimeListenerCount(), 1u);
  kept->Click();
  EXPECT_EQ(Holders(click).size(), 1u);
}

TEST_F(SoundManagerTest, ButtonsOfTheLoadedSceneGetTheSoundUnlessMarkedAndLaterButtonsDoNot) {
  Button* hidden = nullptr;
  Button* silent = nullptr;
  t->RegisterScene("Menu", [&](World& w, Scene&) {
    Entity& h = w.CreateEntity("Hidden");
    // Inactive before the button is added, which shows that buttons hidden at load time get their
    // sound too.
    h.SetActive(false);
    hidden = &h.AddComponent<Button>();
    Entity& s = w.CreateEntity("Silent");
    silent = &s.AddComponent<Button>();
    s.AddComponent<UiButtonSoundOverride>();
  });
  ASSERT_TRUE(t->LoadSceneNow("Menu"));
  hidden->Click();
  silent->Click();
  // The one holder comes from the hidden button; the override keeps the other silent.
  EXPECT_EQ(Holders(click).size(), 1u);
  Button& later = t.MakeWith<Button>("Later");
  later.Click();
  // Still the one holder from before: no time has passed, and a button made after the load has no
  // sound attached.
  EXPECT_EQ(Holders(click).size(), 1u);
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItselfAndTheMusicPlaysOnUnbroken) {
  t->RegisterScene("Next", [](World& w, Scene&) {
    w.CreateEntity("SoundManager2").AddComponent<SoundManager>();
  });
  const float before = Music().PlayTime();
  t->LoadScene("Next");
  // Gives the requested load, and the second manager's removal of itself, frames to happen in.
  t.Step(3);
  EXPECT_EQ(SoundManager::_Instance.TryGet(), manager);
  EXPECT_EQ(t->Find("SoundManager2"), nullptr);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_GT(Music().PlayTime(), before);
}

TEST_F(SoundManagerTest, TheTeleportSourceRestartsAndTheFixedSoundsPlayInHolders) {
  AudioSource& teleport = t.Make("Teleport", &manager->GetEntity()).AddComponent<AudioSource>();
  teleport.clip = other;
  manager->_TeliportSource = teleport;
  manager->Teliport();
  // Two ticks are 0.125 s into a 0.5 s clip, so a play time of 0 after the second call can only
  // come from a restart.
  t.Step(2);
  manager->Teliport();
  EXPECT_FLOAT_EQ(teleport.PlayTime(), 0);
  EXPECT_TRUE(teleport.IsPlaying());

  manager->UiSound = hit;
  manager->Ui();
  manager->Quest();  // no clip: no sound, nothing left behind
  EXPECT_EQ(Holders(hit).size(), 1u);
  // The music, the teleport source and the one holder for the UI sound; Quest added none.
  EXPECT_EQ(t->FindAll<AudioSource>().size(), 3u);
}

}  // namespace
}  // namespace Velmora

// Recorded input: the file format reads back what it wrote, bad files name their line, and a
// recorded run replays exactly.
#include "velmora/host/input/input_recording.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "velmora/host/input/input.h"
#include "velmora/host/scene/state_hash.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;
using Testing::TestWorld;

// The process id in the name keeps test processes that run at the same time from overwriting each
// other's files.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "velmora_" + std::to_string(getpid()) + "_" + name;
}

TEST(InputRecording, TextReadsBackEveryEventKindAndExactFloats) {
  InputRecording r;
  r.SetDelta(0, 1.f / 60.f);
  r.Add(0, InputEvent::KeyDown(KeyCode::Space));
  r.Add(0, InputEvent::KeyUp(KeyCode::LeftArrow));
  r.Add(2, InputEvent::MouseMove({0.1f, 719.f}));
  r.Add(2, InputEvent::MouseDown(2, {1.f / 3.f, -5.f}));
  r.Add(3, InputEvent::MouseUp(0, {1, 2}));
  r.Add(3, InputEvent::MouseWheel({0, -1.5f}));
  r.SetDelta(3, 0.05f);
  r.Add(5, InputEvent::FingerDown(4, {100.25f, 3e-7f}));
  r.Add(5, InputEvent::FingerMove(4, {101, 3}));
  r.Add(6, InputEvent::FingerUp(4, {102, 3}));
  r.Add(6, InputEvent::FingerCancel(9, {0, 0}));

  const std::string text = r.ToText();
  EXPECT_THAT(text, HasSubstr("0 key-down Space\n"));
  EXPECT_THAT(text, HasSubstr("2 mouse-down 2 0.33333334 -5\n"));
  EXPECT_THAT(text, HasSubstr("3 mouse-wheel 0 -1.5\n"));
  const InputRecording back = InputRecording::Parse(text, "t.input");
  EXPECT_EQ(back.Frames(), r.Frames());
  EXPECT_EQ(back.EventCount(), 10u);
  EXPECT_EQ(back.LastFrame(), 6);
  EXPECT_EQ(back.DeltaAt(2), 1.f / 60.f);
  EXPECT_EQ(back.DeltaAt(4), 0.05f);
  EXPECT_TRUE(back.EventsAt(1).empty());
}

TEST(InputRecording, ABadFileNamesTheFileAndLine) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"", "t.input: not a Velmora input recording"},
      {"hello 1\n", "t.input:1: not a Velmora input recording"},
      {"velmora-input 2\n", "t.input:1: unsupported version"},
      {"velmora-input 1\n# note\n3 jump\n", "t.input:3: unknown event \"jump\""},
      {"velmora-input 1\n3 key-down Spacebar\n", "t.input:2: unknown key \"Spacebar\""},
      {"velmora-input 1\n3 mouse-move 1\n", "t.input:2: \"mouse-move\" takes 2 values"},
      {"velmora-input 1\n3 finger-down one 1 2\n", "t.input:2: bad finger id \"one\""},
      {"velmora-input 1\n3 delta fast\n", "t.input:2: bad delta \"fast\""},
      {"velmora-input 1\n5 key-down A\n4 key-up A\n", "t.input:3: frame 4 comes after"},
      // Frame deltas follow the player's --delta rule.
      {"velmora-input 1\n0 delta nan\n", "t.input:2: delta \"nan\" is not a positive number"},
      {"velmora-input 1\n0 delta -0.5\n", "t.input:2: delta \"-0.5\" is not a positive"},
      {"velmora-input 1\n0 delta 0\n", "t.input:2: delta \"0\" is not a positive"},
      {"velmora-input 1\n0 delta inf\n", "t.input:2: delta \"inf\" is not a positive"},
      // Text from the file is shown with its control characters and bad bytes quoted.
      {"velmora-input 1\n3 \x1b[2Jjump\n", "t.input:2: unknown event \"\\x1b[2Jjump\""},
      {"velmora-input 1\n3 key-down \xff\xfe\n", "t.input:2: unknown key \"\\xff\\xfe\""},
  };
  for (const Case& c : cases) {
    try {
      InputRecording::Parse(c.text, "t.input");
      // Reached when Parse did not throw. ADD_FAILURE records the failure without leaving the
      // test, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Fault& f) {
      EXPECT_THAT(f.what(), HasSubstr(c.expected)) << c.text;
    }
  }
  EXPECT_THROW(InputRecording::Load(TempPath("missing.input")), Fault);
  const std::string folder = TempPath("a-folder.input");
  // On Linux, opening a folder for reading can succeed and fail only at the first read, so a
  // folder needs a case of its own beside the missing file.
  std::filesystem::create_directories(folder);
  try {
    InputRecording::Load(folder);
    ADD_FAILURE() << "a folder loaded";
  } catch (const Fault& f) {
    EXPECT_THAT(f.what(), HasSubstr("is a folder, not an input file"));
  }
  std::filesystem::remove(folder);
}

// A small game that moves and talks by input: what a replay must reproduce.
class Walker : public Component {
  VELMORA_OBJECT(Walker, Component)
 public:
  int jumps = 0;
  static void Describe(TypeBuilder<Walker>& t) { t.RunTime("jumps", &Walker::jumps); }

 protected:
  void OnFrame() override {
    Input& in = GetWorld().GetService<Input>();
    const float dt = GetTime().DeltaTime();
    // Movement is scaled by the frame's delta, so the final position depends on the deltas as well
    // as the keys: a replay with the right events but other frame times would end elsewhere.
    GetTransform().Translate(
        {in.GetAxis("Horizontal") * 4 * dt, 0, in.GetAxis("Vertical") * 4 * dt});
    if (in.GetButtonDown("Jump")) {
      ++jumps;
      GetLog().Info("jump at " + std::to_string(GetTransform().Position().x));
    }
    for (int i = 0; i < in.TouchCount(); ++i) {
      const Touch& touch = in.GetTouch(i);
      if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) {
        // A random number is drawn per logged phase, so a touch phase that is missing, extra or
        // out of order in a replay shifts the later draws and shows up in both the log and the
        // state hash.
        GetLog().Info("finger " + std::to_string(touch.fingerId) + " phase " +
                      std::to_string(static_cast<int>(touch.phase)) + " at " +
                      std::to_string(touch.position.x) + " draw " +
                      std::to_string(GetRandom().Range(0, 1000)));
      }
    }
    if (in.GetMouseButtonDown(0)) GetLog().Info("click at " + std::to_string(in.MousePosition().y));
  }
};

// What is compared between runs. It is gathered by value because the TestWorld it comes from is
// destroyed when the run's function returns.
struct RunResult {
  std::vector<std::string> log;
  Vector3 position;
  int jumps;
  uint64_t state;  // entities, components and the random source
};

// PlayLive and Replay must step the same number of frames for their results to be comparable. The
// last scripted event comes at frame 60, which leaves frames to settle in.
constexpr int kFrames = 90;

// The deltas are uneven on purpose of the comparison: frames 0, 3 and 6 take 1/30 s and those
// between take 1/60 s, so a replay running at a constant rate would drift from the live run.
float FrameDelta(int64_t frame) { return frame % 3 == 0 ? 1.f / 30.f : 1.f / 60.f; }

// Live play: the events arrive while frames run, the way the windowed player pushes them.
RunResult PlayLive(const std::string& recordPath) {
  // This argument, the Walker and the mouse-as-touch setting must match those in Replay, or the
  // two runs would start from different states.
  TestWorld t(7);
  auto& walker = t.MakeWith<Walker>("Walker");
  Input& in = t->GetService<Input>();
  in.SetMouseAsTouch(true);
  // Recording starts before the first frame, so frame numbers in the file line up with the loop
  // counter here and in Replay.
  in.RecordTo(recordPath);
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame == 2) in.Push(InputEvent::KeyDown(KeyCode::D));
    if (frame == 20) in.Push(InputEvent::KeyDown(KeyCode::Space));
    if (frame == 21) in.Push(InputEvent::KeyUp(KeyCode::Space));
    if (frame == 30) in.Push(InputEvent::KeyUp(KeyCode::D));
    if (frame == 31) in.Push(InputEvent::KeyDown(KeyCode::UpArrow));
    if (frame == 40) {
      in.Push(InputEvent::FingerDown(1, {300, 200}));
      in.Push(InputEvent::FingerUp(1, {310, 200}));  // within the frame: ends in the next
    }
    if (frame == 50) in.Push(InputEvent::MouseDown(0, {640.5f, 100.25f}));
    if (frame == 51) in.Push(InputEvent::MouseMove({650, 120}));
    if (frame == 55) in.Push(InputEvent::MouseUp(0, {650, 120}));
    if (frame == 60) in.Push(InputEvent::KeyUp(KeyCode::UpArrow));
    // Events pushed above are seen by the Walker in this step, since Push comes before StepWith in
    // the same pass.
    t.StepWith(FrameDelta(frame));
  }
  // Recording is ended here, before the caller loads the file for its replays.
  in.StopRecording();
  return {t.LogLines(), walker.GetTransform().Position(), walker.jumps, StateHash(t.GetWorld())};
}

// A replay: the player's `--input FILE` path, using the recorded deltas.
RunResult Replay(const std::string& path) {
  TestWorld t(7);
  auto& walker = t.MakeWith<Walker>("Walker");
  Input& in = t->GetService<Input>();
  in.SetMouseAsTouch(true);
  // The recording is kept beside the input service because the loop asks it for deltas: Replay
  // feeds the events, but the frame time is still chosen by whoever steps the world.
  const InputRecording recording = InputRecording::Load(path);
  in.Replay(recording);
  for (int frame = 0; frame < kFrames; ++frame) {
    // DeltaAt may hold no value, in which case the frame falls back to 1/60 s.
    t.StepWith(recording.DeltaAt(frame).value_or(1.f / 60.f));
  }
  EXPECT_TRUE(in.ReplayFinished());
  return {t.LogLines(), walker.GetTransform().Position(), walker.jumps, StateHash(t.GetWorld())};
}

TEST(InputReplay, ARecordedFilePlayedBackTwiceGivesTheSameLogAndFinalState) {
  const std::string path = TempPath("walk.input");
  const RunResult live = PlayLive(path);
  // The live run is checked first. If the Walker had done nothing, all the runs would agree and
  // the comparisons below would prove nothing.
  ASSERT_EQ(live.jumps, 1);
  ASSERT_GT(live.position.x, 0.5f);
  ASSERT_GT(live.position.z, 0.5f);
  // Jump; finger 1 begins and ends; click, with the mouse as finger 0 beginning and ending.
  ASSERT_EQ(live.log.size(), 6u);

  const RunResult first = Replay(path);
  const RunResult second = Replay(path);
  // These comparisons allow no tolerance: a replay has to reproduce positions exactly, not
  // closely.
  EXPECT_EQ(first.log, second.log);
  EXPECT_EQ(first.position, second.position);
  EXPECT_EQ(first.state, second.state);
  // And both are the run that was recorded.
  EXPECT_EQ(first.log, live.log);
  EXPECT_EQ(first.position, live.position);
  EXPECT_EQ(first.jumps, live.jumps);
  EXPECT_EQ(first.state, live.state);
  std::remove(path.c_str());
}

TEST(InputReplay, TheRecorderWritesEachFrameAsItGoes) {
  const std::string path = TempPath("partial.input");
  TestWorld t;
  Input& in = t->GetService<Input>();
  in.RecordTo(path);
  in.Push(InputEvent::KeyDown(KeyCode::Escape));
  // Runs frames 0 and 1; the key pushed before them belongs to frame 0. StopRecording has not been
  // called yet.
  t.Step(2);
  // Still recording: what is on disk already reads as a recording of the first frames.
  const InputRecording sofar = InputRecording::Load(path);
  EXPECT_EQ(sofar.EventsAt(0), std::vector<InputEvent>{InputEvent::KeyDown(KeyCode::Escape)});
  // Holds whether the file gives frame 1 a delta of its own or lets frame 0's carry on.
  EXPECT_EQ(sofar.DeltaAt(1), t.Delta());
  in.StopRecording();
  std::remove(path.c_str());
  // A path that cannot be opened faults at once in RecordTo, before a run is played whose input
  // would be lost.
  EXPECT_THROW(in.RecordTo("/nonexistent-dir/x.input"), Fault);
}

}  // namespace
}  // namespace Velmora

// The player's input and picture options: a replayed file is recorded back unchanged, screenshots
// are PNG files, and a bad input file stops the player with one message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "host/storage/temp_folder.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;
using Testing::TempFolder;

// Runs the player on the hello sample in a child process and judges it by its exit code, its
// printed text and the files it leaves. Play builds the shell command from a test's arguments,
// waits for it to end and returns both results as an Outcome. Each test owns one scratch folder,
// which serves as the data folder and also holds the input, the captured output and the pictures.
struct Outcome {
  int code;
  std::string output;
};

Outcome Play(const TempFolder& scratch, const std::string& arguments) {
  const std::string out = scratch / "output.txt";
  // SDL's dummy drivers let the player run on a machine without a display or sound device.
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                              VELMORA_PLAYER_PATH + "' '" + VELMORA_SOURCE_DIR + "/games/hello' " +
                              arguments + " --data-dir '" + scratch.Path() + "' >'" + out +
                              "' 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, so the exit code has to be unpacked; -1 stands for a
  // command that did not exit normally.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::Read(out)};
}

TEST(PlayerMedia, ReplayedInputIsRecordedBackUnchanged) {
  TempFolder scratch{false};
  // Compared byte for byte later, so this text must keep the exact form the recorder writes. Its
  // last event, at frame 9, falls well within the 20 frames played.
  const std::string input =
      "velmora-input 1\n0 delta 0.02\n3 key-down Space\n4 key-up Space\n"
      "7 finger-down 0 100 200\n8 finger-move 0 120 210\n9 finger-up 0 120 210\n";
  scratch.Write("in.txt", input);
  const Outcome run = Play(scratch, "--frames 20 --input '" + (scratch / "in.txt") +
                                        "' --record '" + (scratch / "out.txt") + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  // Twenty frames of 0.02 s from the recording, not the default 1/60.
  EXPECT_THAT(run.output, HasSubstr("frames 20, simulated 0.4 s"));
  EXPECT_EQ(TempFolder::Read(scratch / "out.txt"), input);
}

TEST(PlayerMedia, ScreenshotsArePngFiles) {
  TempFolder scratch{false};
  // Four frames with a picture every second one give frames 2 and 4, besides the single last.png.
  const Outcome run = Play(scratch, "--frames 4 --screenshot '" + (scratch / "last.png") +
                                        "' --screenshot-every 2 '" + (scratch / "frames") + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  for (const std::string file :
       {"last.png", "frames/frame-000002.png", "frames/frame-000004.png"}) {
    // The eight bytes are the PNG signature. A missing picture fails here too, as long as Read
    // gives an empty text for it.
    EXPECT_EQ(TempFolder::Read(scratch / file).substr(0, 8), "\x89PNG\r\n\x1a\n") << file;
  }
}

TEST(PlayerMedia, BadInputFileStopsWithOneMessage) {
  TempFolder scratch{false};
  scratch.Write("in.txt", "velmora-input 1\n5 key-down NoSuchKey\n");
  // No frame count is passed, so the run relies on the refused file to end it.
  const Outcome run = Play(scratch, "--input '" + (scratch / "in.txt") + "'");
  EXPECT_EQ(run.code, 2);
  EXPECT_THAT(run.output, HasSubstr("in.txt"));
}

}  // namespace
}  // namespace Velmora

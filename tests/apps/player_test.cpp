// The built velmora-play: the command line, the summary line, and one clear message with exit code
// 2 for a bad PATH, option or file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>

#include "host/storage/temp_folder.h"

namespace Velmora {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Testing::TempFolder;

// What one run of the player left behind. The code stays -1 for a run that did not exit normally,
// which matches none of the codes expected here.
struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

// Every run gets a data folder of its own unless the arguments name one, or `userData` stands in
// for the per-user data folder: tests never touch the real one.
Outcome Play(const TempFolder& scratch, const std::string& arguments,
             const std::string& userData = "") {
  const std::string out = scratch / "stdout.txt", err = scratch / "stderr.txt";
  const std::string data = !userData.empty() ? ""
                           : arguments.find("--data-dir") == std::string::npos
                               ? "--data-dir '" + (scratch / "data") + "' "
                               : "";
  const std::string user = userData.empty() ? "" : "XDG_DATA_HOME='" + userData + "' ";
  const std::string command = user + "'" + VELMORA_PLAYER_PATH + "' " + data + arguments + " >'" +
                              out + "' 2>'" + err + "' </dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::Read(out),
          TempFolder::Read(err)};
}

// A small good game of three entities, A with its child B, and C, which tests then overwrite piece
// by piece. GoogleTest builds a new fixture for each test, so one test's changes do not reach the
// next.
class PlayerBinary : public ::testing::Test {
 protected:
  PlayerBinary() {
    game.Write("game.json", R"({"firstScene": "Main", "scenes": {"Main": "scenes/main.json"}})");
    game.Write("scenes/main.json",
               R"({"entities": [{"name": "A", "children": [{"name": "B"}]}, {"name": "C"}]})");
  }
  // Output and the default data folder stay out of the game folder. One test also passes scratch
  // as PATH, which works because it holds no game.json.
  TempFolder scratch{false};
  TempFolder game{false};
};

// Without --frames the run lasts 600 frames, and 600 / 60 = 10 seconds. The three live entities
// include the nested B.
TEST_F(PlayerBinary, RunsTheFirstSceneAndEndsWithTheSummary) {
  const Outcome run = Play(scratch, "'" + game.Path() + "' --headless");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "frames 600, simulated 10 s, live entities 3, faults 0\n");
  EXPECT_EQ(run.err, "");

  // Here the step is given: 25 frames of 0.1 s make 2.5 s.
  const Outcome timed = Play(scratch, "'" + game.Path() + "' --frames 25 --delta 0.1 --seed 7");
  EXPECT_EQ(timed.out, "frames 25, simulated 2.5 s, live entities 3, faults 0\n");
}

// A scene file as PATH is played instead of the game's first scene, which shows in the count of
// one live entity where the folder's own scene has three.
TEST_F(PlayerBinary, PlaysALoneSceneFileAndWritesTheLogToAFile) {
  // Despite its name the scene is well formed; the run is expected to succeed.
  game.Write("scenes/broken.json", R"({"entities": [{"name": "X"}]})");
  const std::string log = scratch / "run.log";
  const Outcome run =
      Play(scratch, "'" + (game / "scenes/broken.json") + "' --frames 3 --log '" + log + "'");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "frames 3, simulated 0.05 s, live entities 1, faults 0\n");
  // The log file holds exactly what went to standard output, the summary line included.
  EXPECT_EQ(TempFolder::Read(log), run.out);
}

TEST_F(PlayerBinary, BadCommandLinesExitWithCodeTwoAndOneLine) {
  const std::string input = game.Write("play.input", "velmora-input 1\n0 delta 0.02\n");
  const std::pair<std::string, std::string> cases[] = {
      {"", "no PATH"},
      {"'" + game.Path() + "' --frames", "--frames needs a value"},
      {"'" + game.Path() + "' --frames ten", "--frames needs a number, not \"ten\""},
      {"'" + game.Path() + "' --frames -1", "--frames cannot be negative"},
      {"'" + game.Path() + "' --delta 0", "--delta needs a positive number"},
      {"'" + game.Path() + "' --seed -3", "--seed needs a number"},
      {"'" + game.Path() + "' --fast", "unknown option \"--fast\""},
      {"'" + game.Path() + "' other", "one PATH only"},
      {"'" + (game / "missing") + "'", "no such file or folder"},
      {"'" + scratch.Path() + "'", "a game folder needs a game.json"},
      {"'" + game.Path() + "' --log '" + (game / "no/such/dir/log") + "'", "cannot write the log"},
      // Outputs and the data folder are checked before the first frame.
      {"'" + game.Path() + "' --screenshot '" + (game / "no/such/dir/shot.png") + "'",
       "--screenshot: no folder"},
      {"'" + game.Path() + "' --data-dir '" + (game / "game.json") + "'",
       "the data folder \"" + (game / "game.json") + "\" cannot be made"},
      {"'" + game.Path() + "' --data-dir '" + (game / "game.json/saves") + "'", "cannot be made"},
      {"'" + game.Path() + "' --input '" + game.Path() + "'", "is a folder, not an input file"},
      {"'" + game.Path() + "' --delta 0.1 --input '" + input + "'", "--delta and --input disagree"},
      {"--edit", "--edit needs a value"},
      {"'" + game.Path() + "' --edit '" + game.Path() + "'", "one PATH only"},
      {"'" + game.Path() + "' --edit-script '" + (game / "none.edit") + "'", "none.edit"},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome run = Play(scratch, arguments);
    EXPECT_EQ(run.code, 2) << arguments;
    EXPECT_THAT(run.err, StartsWith("velmora-play: ")) << arguments;
    EXPECT_THAT(run.err, HasSubstr(message)) << arguments;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "") << arguments;
  }
}

// Everything the run reads is checked before it writes anything: a bad PATH or input file leaves
// the data folder unmade (no probe file in it) and the log unwritten.
TEST_F(PlayerBinary, ABadPathOrInputTouchesNeitherTheDataFolderNorTheLog) {
  const std::string data = scratch / "fresh-data", log = scratch / "run.log";
  const std::string cases[] = {
      "'" + (game / "missing") + "'",
      "'" + scratch.Path() + "'",
      "'" + game.Path() + "' --input '" + (game / "missing.input") + "'",
  };
  for (const std::string& arguments : cases) {
    const Outcome run = Play(scratch, arguments + " --data-dir '" + data + "' --log '" + log + "'");
    EXPECT_EQ(run.code, 2) << arguments;
    EXPECT_FALSE(std::filesystem::exists(data)) << arguments;
    EXPECT_FALSE(std::filesystem::exists(log)) << arguments;
  }
}

// Places count from zero, so the first component of the second entity is
// entities[1].components[0].
TEST_F(PlayerBinary, BadFirstSceneExitsWithCodeTwoNamingTheFileAndPlace) {
  game.Write("scenes/main.json", R"({"entities": [{"name": "A"},
      {"name": "B", "components": [{"type": "Healt"}]}]})");
  const Outcome run = Play(scratch, "'" + game.Path() + "'");
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err,
            "velmora-play: scenes/main.json: entities[1].components[0] \"Healt\": unknown "
            "component type\n");
  EXPECT_EQ(run.out, "");  // the one message, not the log's copy of it too
}

TEST_F(PlayerBinary, GameFileAndAssetMistakesAreNamedForWhatTheyAre) {
  // Each broken game.json is paired with its message. The first fails on its very first character,
  // and lines and columns count from 1.
  const std::pair<std::string, std::string> games[] = {
      {", {}", "game.json: line 1, column 1: expected a JSON value"},
      {R"({"firstScene": "Main", "scenes": {}})", "game.json: scenes: lists no scene"},
      {R"({"firstScene": "Main"})", "game.json: no \"scenes\""},
  };
  for (const auto& [text, message] : games) {
    game.Write("game.json", text);
    const Outcome run = Play(scratch, "'" + game.Path() + "'");
    EXPECT_EQ(run.code, 2) << text;
    EXPECT_THAT(run.err, HasSubstr(message)) << text;
  }
  // The loop left a broken game.json behind, so a good one is put back; otherwise the run would
  // stop there and never reach the asset.
  game.Write("game.json", R"({"firstScene": "Main", "scenes": {"Main": "scenes/main.json"}})");
  game.Write("scenes/main.json", R"({"entities": [{"name": "Store", "components": [
      {"type": "GameData", "fields": {"_Data": {"_FloatList": [
        {"name": "volume", "scriptable": "values/pipe.json"}]}}}]}]})");
  std::filesystem::create_directories(game / "values");
  // Opening a pipe that has no writer normally blocks, so the player has to refuse it by its file
  // type. A player that simply opened it would hang this test instead of failing it.
  ASSERT_EQ(::mkfifo((game / "values/pipe.json").c_str(), 0600), 0);
  const Outcome run = Play(scratch, "'" + game.Path() + "'");
  EXPECT_EQ(run.code, 2);
  EXPECT_THAT(run.err, HasSubstr("values/pipe.json: is not a regular file"));
}

TEST_F(PlayerBinary, TextFromFilesIsShownQuotedAndBadEntityNamesAreRefused) {
  // The name carries an escape character, written as a JSON escape, and a raw 0xff byte, which
  // UTF-8 never contains. Printed as they are, the escape and its [2J would clear a terminal, so
  // the message must show both as visible \x text.
  game.Write("scenes/main.json",
             "{\"entities\": [{\"name\": \"A\"}, {\"name\": \"B\\u001b[2J\xff\"}]}");
  const Outcome run = Play(scratch, "'" + game.Path() + "'");
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err,
            "velmora-play: scenes/main.json: entities[1].name: \"B\\x1b[2J\\xff\" is not valid "
            "UTF-8 text\n");
}

// On Linux /dev/full can be opened, but writes to it fail for lack of space. The check before the
// first frame therefore passes, the game plays to its summary, and the failure ends in code 1
// instead of the 2 for a bad command line.
TEST_F(PlayerBinary, ALogThatCannotBeWrittenIsReportedAndFailsTheRun) {
  const Outcome run = Play(scratch, "'" + game.Path() + "' --frames 3 --log /dev/full");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err,
            "velmora-play: could not write the log \"/dev/full\": No space left on device\n");
  EXPECT_EQ(run.out, "frames 3, simulated 0.05 s, live entities 3, faults 0\n");
}

// --log is written as the run goes: a fault's line is in the file while the player still plays,
// so a crash or a kill keeps it.
TEST_F(PlayerBinary, TheLogFileHoldsEachLineWhileThePlayerStillRuns) {
  game.Write("scenes/main.json", R"({"entities": [{"name": "Keys", "components": [
      {"type": "KeyDownEvent", "fields": {"_Key": "NoSuchKey"}}]}]})");
  const std::string log = scratch / "run.log", data = scratch / "data";
  const pid_t player = fork();
  if (player == 0) {
    execl(VELMORA_PLAYER_PATH, "velmora-play", game.Path().c_str(), "--headless", "--frames",
          "1000000000", "--data-dir", data.c_str(), "--log", log.c_str(), nullptr);
    _exit(127);
  }
  ASSERT_GT(player, 0);
  const std::string fault = "Fault in KeyDownEvent.OnFirstFrame on \"Keys\"";
  std::string written;
  for (int tries = 0; tries < 600 && written.find(fault) == std::string::npos; ++tries) {
    usleep(50 * 1000);
    written = TempFolder::Read(log);
  }
  const bool stillPlaying = waitpid(player, nullptr, WNOHANG) == 0;
  kill(player, SIGKILL);
  waitpid(player, nullptr, 0);
  EXPECT_TRUE(stillPlaying);
  EXPECT_THAT(written, HasSubstr(fault + ": \"NoSuchKey\" is not the name of a key\n"));
}

// No PATH is needed for this option, and Play() adds no data folder because the arguments name
// one.
TEST_F(PlayerBinary, PrintsTheDataFolderItWouldUse) {
  const Outcome run = Play(scratch, "--print-data-dir --data-dir '" + (scratch / "saves") + "'");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, scratch / "saves" + "\n");
  EXPECT_FALSE(std::filesystem::exists(scratch / "saves"));  // only printed
}

// Without --data-dir each game saves in a folder of its own below the per-user folder, named after
// the game (or its folder); a save that games used to share there is moved once, into the first
// game that starts.
TEST_F(PlayerBinary, EachGameSavesInItsOwnFolderAndTakesTheOldSharedSaveOnce) {
  TempFolder user(false);
  const std::string shared = user / "velmora";
  user.Write("velmora/GameData.json", R"({"_Coins":40})");
  const auto storeGame = [](const TempFolder& folder, const std::string& gameFile, float value) {
    folder.Write("game.json", gameFile);
    folder.Write("scenes/main.json", R"({"entities": [{"name": "Store", "components": [
        {"type": "GameData", "fields": {"_SaveFileName": "Settings",
          "_Data": {"_FloatList": [{"name": "volume", "defaultValue": )" +
                                         std::to_string(value) + R"(}]},
          "_AutoSaveLoad": {"IsConstant": true, "Constance": true}}}]}]})");
  };
  TempFolder alpha(false), beta(false);
  storeGame(alpha, R"({"name": "Alpha: the game", "firstScene": "Main",
                      "scenes": {"Main": "scenes/main.json"}})",
            0.25f);
  storeGame(beta, R"({"firstScene": "Main", "scenes": {"Main": "scenes/main.json"}})", 0.75f);
  const std::string alphaSaves = shared + "/Alpha-the-game";
  const std::string betaSaves =
      shared + "/" + std::filesystem::path(beta.Path()).filename().string();

  const Outcome first = Play(scratch, "'" + alpha.Path() + "' --frames 2", user.Path());
  EXPECT_EQ(first.code, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("moved the save(s) GameData.json that every game shared in " +
                                   shared + " into this game's own folder " + alphaSaves + "\n"));
  EXPECT_EQ(TempFolder::Read(alphaSaves + "/GameData.json"), R"({"_Coins":40})");
  EXPECT_FALSE(std::filesystem::exists(shared + "/GameData.json"));

  const Outcome second = Play(scratch, "'" + beta.Path() + "' --frames 2", user.Path());
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_THAT(second.out, Not(HasSubstr("moved")));
  EXPECT_FALSE(std::filesystem::exists(betaSaves + "/GameData.json"));
  EXPECT_THAT(TempFolder::Read(alphaSaves + "/Settings.json"), HasSubstr("\"value\":0.25"));
  EXPECT_THAT(TempFolder::Read(betaSaves + "/Settings.json"), HasSubstr("\"value\":0.75"));
  EXPECT_THAT(Play(scratch, "'" + alpha.Path() + "' --frames 2", user.Path()).out,
              Not(HasSubstr("moved")));

  EXPECT_EQ(Play(scratch, "'" + alpha.Path() + "' --print-data-dir", user.Path()).out,
            alphaSaves + "\n");
  EXPECT_EQ(Play(scratch, "--print-data-dir", user.Path()).out, shared + "\n");
}

TEST_F(PlayerBinary, KeyValueStoreAutosavesIntoTheDataFolder) {
  // The asset starts at 0.25 and the store's default is 0.5, so the saved file shows which of the
  // two was written.
  game.Write("values/volume.json", R"({"type": "FloatVariable", "fields": {"Value": 0.25}})");
  game.Write("scenes/main.json", R"({"entities": [{"name": "Store", "components": [
      {"type": "GameData", "fields": {
        "_SaveFileName": "Settings",
        "_Data": {"_FloatList": [{"name": "volume", "defaultValue": 0.5,
                                  "scriptable": "values/volume.json"}]},
        "_AutoSaveLoad": {"IsConstant": true, "Constance": true},
        "_AutoSaveInterval": {"Mode": 0, "FloatValue": 10}}}]}]})");
  TempFolder data(false);
  const Outcome run =
      Play(scratch, "'" + game.Path() + "' --frames 1300 --data-dir '" + data.Path() + "'");
  EXPECT_EQ(run.code, 0) << run.err;
  // The first frame writes the defaults; then a save every 10 seconds.
  const std::string saved = "Save complete " + data.Path() + "/Settings.json\n";
  size_t saves = 0;
  // Moving on by one character after each match finds the next save line. In 1300 / 60 = 21.67
  // seconds there are three: at the first frame, at about 10 seconds and at about 20.
  for (size_t at = run.out.find(saved); at != std::string::npos; at = run.out.find(saved, at + 1)) {
    ++saves;
  }
  EXPECT_EQ(saves, 3u) << run.out;
  EXPECT_THAT(run.out, EndsWith("frames 1300, simulated 21.66667 s, live entities 1, faults 0\n"));
  // The whole text is compared, so key order and the empty lists count too. The value is the
  // default 0.5, not the asset's 0.25.
  EXPECT_EQ(TempFolder::Read(data / "Settings.json"),
            R"({"_StringList":[],"_FloatList":[{"name":"volume","value":0.5,"defaultValue":0.5,)"
            R"("scriptable":"values/volume.json"}],"_IntList":[],"_BoolList":[]})");
}

// A fault that comes back every frame is one line when it first happens and one more at the end
// saying how often it came back; the summary counts it once and tells the repeats.
TEST_F(PlayerBinary, AFaultRepeatedEveryFrameIsWrittenOnceAndCountedInTheSummary) {
  game.Write(
      "scenes/main.json",
      R"({"entities": [{"name": "Lonely", "components": [{"type": "ActiveChildIfBool"}]}]})");
  const Outcome run = Play(scratch, "'" + game.Path() + "' --frames 500");
  EXPECT_EQ(run.code, 0) << run.err;
  const std::string fault = "Fault in ActiveChildIfBool.OnFrame on \"Lonely\": ";
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << run.out;
  EXPECT_THAT(run.out, StartsWith(fault));
  EXPECT_THAT(run.out, HasSubstr("(repeated 499 times)\nframes 500"));
  EXPECT_THAT(run.out, EndsWith(", faults 1 (repeated 499 times)\n"));
}

// What loads without an error yet plays wrong is told before play, with file and place: unset
// windows, a reward window with no screen switcher, a gun at the scene root, generators without
// templates or with a size of 0, a tower without a gun, a platformer hero scaled on its own entity.
// Warnings leave the exit code at 0, and the game still plays them.
TEST_F(PlayerBinary, CheckWarnsOfUnsetReferencesAndDegenerateSizesWithFileAndPlace) {
  game.Write("game.json", R"({"firstScene": "Main", "scenes": {"Main": "scenes/main.json"}})");
  game.Write("scenes/main.json", R"({"entities": [
      {"name": "Windows", "components": [{"type": "WindowManagerUi", "fields": {"_List": [
          {"_WindowType": "MainWindow", "_WindowObject": "Main"}, {"_WindowType": "GameWindow"}]}}]},
      {"name": "Main"},
      {"name": "Screens", "components": [{"type": "GameManagerUi"}]},
      {"name": "Gun", "components": [{"type": "GunTopdown2D"}]},
      {"name": "Road", "components": [{"type": "RoadDungeonGenarator", "fields": {"_SizeMuliply": 0}}]},
      {"name": "Grid", "components": [{"type": "AdvancedGridLevelGenerator3D", "fields": {"_Scale": 0}}]},
      {"name": "Tower", "components": [{"type": "TowerDefensePlayer2DArcherTower"}]},
      {"name": "Layers", "components": [{"type": "GridLevelGenerator3D", "fields": {
          "_Data": [{"_Name": "Trees"}]}}]},
      {"name": "Hero", "scale": [2, 2, 2], "components": [{"type": "PlatformerPlayer2D"}]}]})");
  game.Write("scenes/rewards.json",
             R"({"entities": [{"name": "Rewards", "components": [{"type": "RewardManagerUi"}]}]})");
  const Outcome check = Play(scratch, "--check '" + game.Path() + "'");
  EXPECT_EQ(check.code, 0) << check.err;
  const std::string main = "warning: scenes/main.json: ";
  for (const std::string& line : {
           main + "entities[0].components[0] \"WindowManagerUi\"._List[1]._WindowObject: not set: "
                  "the window manager faults at every switch\n",
           main + "entities[2].components[0] \"GameManagerUi\"._PauseWindow: not set: the switcher "
                  "faults at every switch of state\n",
           main + "entities[3].components[0] \"GunTopdown2D\": at the scene root: the gun needs a "
                  "parent to aim by and faults at every shot\n",
           main + "entities[4].components[0] \"RoadDungeonGenarator\"._ConnerTile: not set: the "
                  "generator faults when it needs this piece\n",
           main + "entities[4].components[0] \"RoadDungeonGenarator\"._SizeMuliply: 0: every piece "
                  "lands on one spot with no size\n",
           main + "entities[5].components[0] \"AdvancedGridLevelGenerator3D\"._Walls: empty: the "
                  "generator faults when it needs this piece\n",
           main + "entities[5].components[0] \"AdvancedGridLevelGenerator3D\"._Scale: 0: every "
                  "piece lands on one spot with no size\n",
           main + "entities[6].components[0] \"TowerDefensePlayer2DArcherTower\": no gun on its "
                  "entity: the tower faults at every frame\n",
           main + "entities[7].components[0] \"GridLevelGenerator3D\"._Data[0]._Tiles: empty: "
                  "the generator faults when it needs this piece\n",
           main + "entities[8].components[0] \"PlatformerPlayer2D\": its entity's scale becomes "
                  "(1, 1, 1) or (-1, 1, 1) at the first move: scale a child that holds the "
                  "picture instead\n",
           std::string(
               "warning: scenes/rewards.json: entities[0].components[0] \"RewardManagerUi\": "
               "needs a GameManagerUi in the scene to switch to the reward screen (it faults "
               "at every frame while a reward waits), and the scene has none\n"),
       }) {
    EXPECT_THAT(check.out, HasSubstr(line));
  }
  EXPECT_THAT(check.out, EndsWith(": 0 error(s), 29 warning(s)\n"));

  const Outcome play = Play(scratch, "'" + game.Path() + "' --frames 3");
  EXPECT_EQ(play.code, 0) << play.err;
  EXPECT_THAT(play.out, HasSubstr(main + "entities[5].components[0]"));
  EXPECT_THAT(play.out, HasSubstr("frames 3, "));
}

// A save that cannot be written during play (its name is taken by a folder): one report, retries at
// the store's own interval, a summary that says so, and exit code 1. Files that interrupted saves
// left behind are cleared at start.
TEST_F(PlayerBinary, AFailingAutosaveIsReportedOnceRetriedAtItsIntervalAndFailsTheRun) {
  game.Write("values/volume.json", R"({"type": "FloatVariable", "fields": {"Value": 0.25}})");
  game.Write("scenes/main.json", R"({"entities": [{"name": "Store", "components": [
      {"type": "GameData", "fields": {
        "_SaveFileName": "Settings",
        "_Data": {"_FloatList": [{"name": "volume", "defaultValue": 0.5,
                                  "scriptable": "values/volume.json"}]},
        "_AutoSaveLoad": {"IsConstant": true, "Constance": true},
        "_AutoSaveInterval": {"Mode": 0, "FloatValue": 10}}}]}]})");
  TempFolder data(false);
  // A file inside it makes Settings.json a folder that is not empty, and renaming a file onto a
  // folder fails.
  data.Write("Settings.json/taken", "");
  data.Write("Settings.json.tmp-999999999-4", "{}");  // no such process
  const Outcome run =
      Play(scratch, "'" + game.Path() + "' --frames 1300 --data-dir '" + data.Path() + "'");
  EXPECT_EQ(run.code, 1);
  // The three lines are the clean-up notice, one save error and the summary; a second report of
  // the same failure would make four.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << run.out;
  EXPECT_THAT(run.out, HasSubstr("removed 1 temporary file(s)"));
  EXPECT_THAT(run.out, HasSubstr("error: save \"Settings\" failed: could not replace"));
  // Three attempts failed, at the same moments as in a good run, yet they count as a single fault.
  EXPECT_THAT(run.out, EndsWith("frames 1300, simulated 21.66667 s, live entities 1, faults 1, "
                                "saves failed 3\n"));
  EXPECT_EQ(run.err, "velmora-play: 3 save(s) could not be written to " + data.Path() + "\n");
  EXPECT_FALSE(std::filesystem::exists(data / "Settings.json.tmp-999999999-4"));
}

TEST_F(PlayerBinary, CheckReportsEveryMistakeOfTheFolderWithItsFileAndPlace) {
  // Four mistakes in one scene, one in a template, one in an asset: all six are
  // reported, and the good entities between them do not hide the ones after. The scene's copy of
  // the broken template does not count the template's mistake again.
  game.Write("scenes/main.json", R"({"entities": [
      {"name": "A", "components": [{"type": "Healt"}]},
      {"name": "B", "components": [{"type": "BoxCollider2D", "fields": {"_Sise": [1, 1]}}]},
      {"name": "C", "colour": "red"},
      {"name": "D", "components": [{"type": "CircleCollider2D", "fields": {"_Radius": "big"}}]},
      {"template": "templates/orb.json", "name": "Orb copy"}]})");
  game.Write("templates/orb.json", R"({"entity": {"name": "Orb", "layer": 99}})");
  game.Write("values/speed.json", R"({"type": "FloatVariable", "fields": {"_Valeu": 1}})");
  const Outcome run = Play(scratch, "--check '" + game.Path() + "'");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_EQ(run.out,
            "scenes/main.json: entities[0].components[0] \"Healt\": unknown component type\n"
            "scenes/main.json: entities[2]: \"colour\": unknown key of an entity\n"
            // fields are read in a second pass, once every entity of the file exists
            "scenes/main.json: entities[1].components[0] \"BoxCollider2D\": \"_Sise\": unknown "
            "field of BoxCollider2D\n"
            "scenes/main.json: entities[3].components[0] \"CircleCollider2D\"._Radius: expected "
            "float, found a string\n"
            "templates/orb.json: entity.layer: expected a layer number from 0 to 31\n"
            "values/speed.json: fields: \"_Valeu\": unknown field of FloatVariable\n"
            "checked 1 scene(s), 1 template(s), 1 asset(s): 6 error(s), 0 warning(s)\n");
  // Playing the same folder still stops at the scene's first mistake, with its one message.
  const Outcome play = Play(scratch, "'" + game.Path() + "' --frames 1");
  EXPECT_EQ(play.code, 2);
  EXPECT_EQ(play.err,
            "velmora-play: scenes/main.json: entities[0].components[0] \"Healt\": unknown "
            "component type\n");
}

// Every sample game's folder.
std::vector<std::string> Samples() {
  std::vector<std::string> samples;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/games")) {
    // Folders without a game.json are passed over. The order of a directory listing is not
    // specified, so callers must not rely on it.
    if (std::filesystem::exists(entry.path() / "game.json")) samples.push_back(entry.path());
  }
  return samples;
}

TEST_F(PlayerBinary, AnEditScriptChangesTheSceneFileAndPlaysNothing) {
  const std::string script = game.Write("move.edit", "move A/B by 0 2 0\nadd entity \"D\"\nsave\n");
  const Outcome run =
      Play(scratch, "'" + (game / "scenes/main.json") + "' --edit-script '" + script + "'");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "saved scenes/main.json\nedited scenes/main.json: 2 change(s)\n");
  EXPECT_EQ(
      TempFolder::Read(game / "scenes/main.json"),
      R"({"entities": [{"name": "A", "children": [{"name": "B", "position": [0, 2, 0]}]}, {"name": "C"}, {"name": "D"}]})");
  EXPECT_EQ(Play(scratch, "--check '" + game.Path() + "'").code, 0);

  // A line that cannot be done stops the script there, with its place.
  const std::string bad = game.Write("bad.edit", "delete C\ndelete Nobody\nsave\n");
  const Outcome refused = Play(scratch, "'" + game.Path() + "' --edit-script '" + bad + "'");
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.err, "velmora-play: " + bad + ":2: \"Nobody\": no entity of that name\n");
  EXPECT_THAT(TempFolder::Read(game / "scenes/main.json"), HasSubstr("\"C\""));
}

TEST_F(PlayerBinary, CheckPassesEverySampleAndAGoodFolder) {
  ASSERT_FALSE(Samples().empty());
  for (const std::string& sample : Samples()) {
    const Outcome run = Play(scratch, "--check '" + sample + "'");
    EXPECT_EQ(run.code, 0) << sample << ": " << run.out;
    EXPECT_THAT(run.out, EndsWith(": 0 error(s), 0 warning(s)\n")) << sample;
  }
  const Outcome missing = Play(scratch, "--check '" + (game / "nowhere") + "'");
  EXPECT_EQ(missing.code, 1);
  EXPECT_THAT(missing.out, HasSubstr("1 error(s)"));
}

TEST_F(PlayerBinary, TheSchemaItWritesValidatesEverySample) {
  const std::string schema = scratch / "schema.json";
  const Outcome run = Play(scratch, "--schema '" + schema + "'");
  // An assertion, not an expectation, because the commands below need the schema file.
  ASSERT_EQ(run.code, 0) << run.err;
  std::string command = "/usr/bin/python3 '" + std::string(VELMORA_SOURCE_DIR) +
                        "/scripts/validate_designer_files.py' '" + schema + "'";
  for (const std::string& sample : Samples()) command += " '" + sample + "'";
  // Only the validator's standard output is dropped, so its error output can still show in the
  // test's own when a sample fails.
  EXPECT_EQ(std::system((command + " >/dev/null").c_str()), 0) << command;
  // A mistake is caught by the same schema.
  game.Write("scenes/main.json", R"({"entities": [{"name": "A", "layer": "top"}]})");
  const std::string bad = "/usr/bin/python3 '" + std::string(VELMORA_SOURCE_DIR) +
                          "/scripts/validate_designer_files.py' '" + schema + "' '" + game.Path() +
                          "' >/dev/null 2>&1";
  // This shows that the schema does not accept everything. The failure is wanted, so both output
  // streams are dropped.
  EXPECT_NE(std::system(bad.c_str()), 0);
  EXPECT_NE(Play(scratch, "--schema '" + (scratch / "no/such/folder.json") + "'").code, 0);
}

TEST_F(PlayerBinary, DebugKeysFromARecordingDrawEveryViewWithoutAFault) {
  // Every view and the inspector over every entity of the rpg sample, paused and stepped, drawn
  // into the saved frame; the game itself is not changed by looking at it.
  std::string keys = "velmora-input 1\n0 delta 0.016666668\n";
  // The frame that the next key goes down on; the first few frames are left without keys.
  int frame = 5;
  // A key goes down on one frame and up on the next, so a press takes two frames and none overlap:
  // F1 is down at 5 and up at 6, and F2 goes down at 7.
  const auto press = [&](const std::string& key) {
    keys += std::to_string(frame) + " key-down " + key + "\n" + std::to_string(frame + 1) +
            " key-up " + key + "\n";
    frame += 2;
  };
  for (const char* key : {"F1", "F2", "F4", "F6", "F7"}) press(key);
  // Three End presses and then one PageDown, fifty times over.
  for (int i = 0; i < 200; ++i) press(i % 4 == 3 ? "PageDown" : "End");
  press("F8");
  press("F9");
  press("F9");
  press("F8");
  const std::string input = game.Write("debug.input", keys);
  const std::string shot = scratch / "debug.png";
  const std::string rpg = std::string(VELMORA_SOURCE_DIR) + "/games/rpg/scenes/arena.json";
  // The 209 presses move frame from 5 to 423, so the run lasts 428 frames and a few are drawn
  // after the last key is released.
  const Outcome run = Play(scratch, "'" + rpg + "' --headless --input '" + input + "' --frames " +
                                        std::to_string(frame + 5) + " --screenshot '" + shot + "'");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr(", faults 0"));
  // This form of file_size throws when the file is missing, so a screenshot that was never written
  // fails the test too.
  EXPECT_TRUE(std::filesystem::file_size(shot) > 0);
}

}  // namespace
}  // namespace Velmora

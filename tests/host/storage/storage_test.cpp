// The storage folder: checked names, atomic replacement, and damaged files kept aside.
#include "velmora/host/storage/storage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "host/storage/temp_folder.h"
#include "velmora/host/core/fault.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::TempFolder;

TEST(Storage, PathIsFolderSlashNameDotJson) {
  // The constructor makes this folder the storage folder, so it has to exist before PathFor is
  // called; its destructor puts the earlier one back.
  TempFolder folder;
  EXPECT_EQ(Storage::PathFor("GameData"), folder.Path() + "/GameData.json");
  // The suffix is appended and not swapped for what follows the last dot: "my save.1" keeps its
  // ".1" and becomes "my save.1.json".
  EXPECT_EQ(Storage::PathFor("my save.1"), folder.Path() + "/my save.1.json");
}

TEST(Storage, NamesThatCouldLeaveTheFolderAreRefused) {
  TempFolder folder;
  // The name with a zero byte is built with an explicit length of 3. From a plain literal the
  // string would stop at the zero and hold just "a", so the byte would go untested.
  const std::pair<std::string, std::string> cases[] = {
      {"../x", "path separator"},         {"a/b", "path separator"},
      {"a\\b", "path separator"},         {"", "empty"},
      {"..", "names a folder"},           {".", "names a folder"},
      {"\x01", "control character"},      {std::string("a\0b", 3), "control character"},
      {"tab\there", "control character"}, {std::string(201, 'a'), "longer than"},
  };
  for (const auto& [name, why] : cases) {
    try {
      Storage::PathFor(name);
      // This records a failure without leaving the loop, so the remaining names are still tried.
      ADD_FAILURE() << "accepted " << name;
    } catch (const Fault& f) {
      EXPECT_THAT(f.what(), HasSubstr(why)) << name;
    }
  }
  try {
    Storage::PathFor("\x01");
  } catch (const Fault& f) {
    // The byte has to appear in the message as the four visible characters \x01, so that a control
    // character in a name does not reach the log raw.
    EXPECT_STREQ(f.what(), "save name \"\\x01\" refused: it holds a control character");
  }
}

// A game's name becomes the name of its save folder: never a path, never hidden, never empty.
TEST(Storage, AGameNameBecomesAFolderNameThatStaysInThePerUserFolder) {
  const std::pair<std::string, std::string> cases[] = {
      {"Top-down RPG", "Top-down-RPG"},
      {"TowerDefense", "TowerDefense"},
      {"../../etc", "etc"},
      {"a/b\\c", "a-b-c"},
      {".hidden", "hidden"},
      {"..", "game"},
      {"", "game"},
      {"Spells!!", "Spells"},
      {"tab\there", "tab-here"},
      {"caf\xc3\xa9 1.2", "caf-1.2"},
  };
  for (const auto& [name, folder] : cases) EXPECT_EQ(Storage::GameFolderName(name), folder) << name;
}

TEST(Storage, WriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = Storage::PathFor("Slot");
  Storage::WriteText(path, "a much longer first text");
  // The second text is shorter on purpose. Writing over the old bytes without cutting the file
  // would leave "shorth longer first text".
  Storage::WriteText(path, "short");
  EXPECT_EQ(Storage::ReadText(path), "short");
  EXPECT_THAT(folder.Names(), ElementsAre("Slot.json"));
}

TEST(Storage, WriteMakesAMissingFolder) {
  TempFolder folder;
  // Two levels are missing here, nested and deeper, so making just the last folder would not be
  // enough.
  Storage::SetFolder(folder / "nested/deeper");
  Storage::WriteText(Storage::PathFor("A"), "{}");
  EXPECT_EQ(TempFolder::Read(folder / "nested/deeper/A.json"), "{}");
  Storage::SetFolder(folder.Path());
}

// Simulates a full disk: writes beyond a few bytes fail.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops. By default SIGXFSZ ends the process; once it is
  // ignored, a write past the limit fails with an error that the code under test can report.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Lowering the soft limit alone keeps the hard limit where it was, which lets a process
    // without privileges raise the soft one again in the destructor.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undone in reverse order: the limit goes back first, so no write can meet the low limit with
  // the signal's old action in place. Both settings belong to the whole process, so an object of
  // this class should live briefly.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST(Storage, FailedWriteLeavesTheOldFileIntact) {
  TempFolder folder;
  const std::string path = Storage::PathFor("GameData");
  Storage::WriteText(path, "{\"_Coin\":5}");
  {
    // The old text is 11 bytes and was written before the limit applied; the new one is 4096
    // against 16, so it fails partway. The inner block lifts the limit before the checks, whose
    // own output could otherwise be cut.
    FileSizeLimit limit(16);
    EXPECT_THROW(Storage::WriteText(path, std::string(4096, 'x')), Fault);
  }
  EXPECT_EQ(Storage::ReadText(path), "{\"_Coin\":5}");
  EXPECT_THAT(folder.Names(), ElementsAre("GameData.json"));
}

TEST(Storage, FailedRenameRemovesTheTemporaryFile) {
  TempFolder folder;
  folder.Write("Busy.json/inside", "kept");  // the target is a folder that is not empty
  // A file cannot be renamed over a folder, so the text is written in full and the failure comes
  // at the last step, when the temporary file already exists.
  EXPECT_THROW(Storage::WriteText(Storage::PathFor("Busy"), "{}"), Fault);
  EXPECT_THAT(folder.Names(), ElementsAre("Busy.json"));
  EXPECT_EQ(TempFolder::Read(folder / "Busy.json/inside"), "kept");
}

TEST(Storage, ReadExistsAndDelete) {
  TempFolder folder;
  const std::string path = Storage::PathFor("A");
  EXPECT_FALSE(Storage::Exists(path));
  // A missing file is a fault and not an empty text. The empty file written below reads back as
  // "", so callers can tell the two apart.
  EXPECT_THROW(Storage::ReadText(path), Fault);
  EXPECT_NO_THROW(Storage::Delete(path));  // nothing to delete is fine
  Storage::WriteText(path, "");
  EXPECT_TRUE(Storage::Exists(path));
  EXPECT_EQ(Storage::ReadText(path), "");
  Storage::Delete(path);
  EXPECT_FALSE(Storage::Exists(path));
}

TEST(Storage, MoveAsideKeepsEveryDamagedCopy) {
  TempFolder folder;
  const std::string path = Storage::PathFor("GameData");
  Storage::WriteText(path, "first");
  EXPECT_EQ(Storage::MoveAside(path), path + ".damaged-1");
  // A new file at the same path lets the second move find "-1" taken and go on to "-2"; reusing
  // the number would lose the first copy.
  Storage::WriteText(path, "second");
  EXPECT_EQ(Storage::MoveAside(path), path + ".damaged-2");
  EXPECT_FALSE(Storage::Exists(path));
  EXPECT_EQ(Storage::ReadText(path + ".damaged-1"), "first");
  EXPECT_EQ(Storage::ReadText(path + ".damaged-2"), "second");
  // The second move left nothing at the path, and moving a missing file is a fault.
  EXPECT_THROW(Storage::MoveAside(path), Fault);
}

}  // namespace
}  // namespace Velmora

namespace Velmora {
namespace {

// A data folder that cannot take a save is found at start, with the reason. A path under a
// regular file is refused even to root; chmod only binds other users, so that case runs only
// when the tests do not run as root.
TEST(StoragePrepare, MakesTheFolderAndRefusesOneThatCannotBeMadeOrWritten) {
  TempFolder scratch;  // gives the storage folder back afterwards
  Storage::SetFolder(scratch / "new/data");
  // Prepare returns how many leftover temporary files it removed, which is none in a folder it has
  // just made.
  EXPECT_EQ(Storage::Prepare(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "new/data"));
  EXPECT_TRUE(std::filesystem::is_empty(scratch / "new/data"));  // the probe is gone

  scratch.Write("plain", "a file");
  // The first path is itself a regular file; the second would need that file as its parent folder.
  for (const std::string& bad : {scratch / "plain", scratch / "plain/data"}) {
    Storage::SetFolder(bad);
    try {
      Storage::Prepare();
      ADD_FAILURE() << bad;
    } catch (const StorageFault& fault) {
      EXPECT_THAT(fault.what(), HasSubstr("the data folder \"" + bad + "\" cannot be made"));
    }
  }
  if (::geteuid() != 0) {
    std::filesystem::create_directories(scratch / "locked");
    // With read and execute but no write permission the folder can be listed and entered, yet no
    // file can be made in it, so the failure comes from the write and not from making the folder.
    std::filesystem::permissions(scratch / "locked", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    Storage::SetFolder(scratch / "locked");
    EXPECT_THROW(Storage::Prepare(), StorageFault);
    // Write permission comes back before scratch is destroyed, since removing anything inside a
    // folder needs it.
    std::filesystem::permissions(scratch / "locked", std::filesystem::perms::owner_all);
  }
}

// Killed writers leave "<file>.tmp-<pid>-<n>"; those of live processes (this one included) stay.
TEST(StoragePrepare, RemovesTemporaryFilesOfWritersThatAreGone) {
  TempFolder folder;
  // Yields the id of a process that has ended. Without the wait the child would remain a zombie
  // and still hold its id. It leaves through _exit so that it does not flush output buffers copied
  // from the parent or run its exit handlers.
  const pid_t gone = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  const std::string mine = "GameData.json.tmp-" + std::to_string(::getpid()) + "-3";
  const std::string stale = "GameData.json.tmp-" + std::to_string(gone) + "-0";
  const std::string staleToo = "Settings.json.tmp-" + std::to_string(gone) + "-17";
  // Two of the six go: stale and staleToo. The others stay because the writer is alive (mine), the
  // file is a real save, "x" is no process id, or nothing follows the last dash.
  for (const std::string& name :
       {mine, stale, staleToo, std::string("GameData.json"), std::string("notes.tmp-x-1"),
        std::string("GameData.json.tmp-12-")}) {
    folder.Write(name, "{}");
  }
  EXPECT_EQ(Storage::Prepare(), 2);
  EXPECT_THAT(folder.Names(), ::testing::UnorderedElementsAre(
                                  "GameData.json", "GameData.json.tmp-12-", mine, "notes.tmp-x-1"));
}

}  // namespace
}  // namespace Velmora

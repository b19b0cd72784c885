#include "velmora/host/storage/storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "velmora/host/storage/backend/folder_sync.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

std::string& OverrideFolder() {
  static std::string folder;
  return folder;
}

std::string& GameName() {
  static std::string name;
  return name;
}

// The folder Folder() gives when not overridden, built on first use after the game is named.
std::string& GameFolderCache() {
  static std::string folder;
  return folder;
}

std::string UserDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return std::string(data) + "/velmora";
  }
  if (const char* home = std::getenv("HOME"); home && home[0]) {
    return std::string(home) + "/.local/share/velmora";
  }
  return "velmora-data";
}

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " \"" + path + "\": " + std::strerror(errno);
}

// The limit counts bytes, not characters. 200 bytes plus ".json" and the temporary suffix still
// fit the 255-byte file name limit usual on Linux.
void CheckName(const std::string& name) {
  const auto refuse = [&](const char* why) {
    std::string shown;
    // Control bytes are escaped so the message stays on one line: a newline shows as \x0a. The
    // unsigned type matters, because a signed char would make UTF-8 bytes negative and match the
    // test below 0x20.
    for (unsigned char c : name) {
      if (c < 0x20 || c == 0x7f) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        shown += hex;
      } else {
        shown += static_cast<char>(c);
      }
    }
    throw Fault("save name \"" + shown + "\" refused: " + why);
  };
  if (name.empty()) refuse("it is empty");
  if (name == "." || name == "..") refuse("it names a folder");
  if (name.size() > 200) refuse("it is longer than 200 bytes");
  for (unsigned char c : name) {
    if (c == '/' || c == '\\') refuse("it holds a path separator");
    if (c < 0x20 || c == 0x7f) refuse("it holds a control character");
  }
}

// Written, flushed to the disk, then closed; false with errno set on any failure. Plain system
// calls: no stream buffer to allocate.
bool WriteWhole(const char* path, std::string_view text) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  // write may take only part of the text, so the loop resumes at the first unwritten byte. A
  // signal that interrupts it before anything is written just means another try.
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A write of 0 bytes sets no errno, so one is supplied for the caller's message.
      if (n == 0) errno = EIO;
      ok = false;
    }
  }
  // The flush has to succeed before the caller renames the file; otherwise a power cut could leave
  // the final name on incomplete contents.
  ok = ok && ::fsync(fd) == 0;
  const int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok && errno == 0) errno = savedErrno;
  return ok;
}

// The folder part of `path` into `out` ("." when it names none, "/" for a file at the root).
void FolderOf(const std::string& path, std::string& out) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    out.assign(".");
  } else if (slash == 0) {
    out.assign("/");
  } else {
    out.assign(path, 0, slash);
  }
}

// "<path>.tmp-<pid>-<n>" into `out`, without a temporary string.
void TemporaryName(const std::string& path, unsigned n, std::string& out) {
  char digits[24];
  out.assign(path);
  out.append(".tmp-");
  auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(::getpid())).ptr;
  out.append(digits, static_cast<size_t>(end - digits));
  out.push_back('-');
  end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, static_cast<size_t>(end - digits));
}

// The writer's process id of "<anything>.tmp-<pid>-<n>", or 0 when the name is not one of ours.
pid_t TemporaryWriter(const std::string& name) {
  const size_t tag = name.rfind(".tmp-");
  if (tag == std::string::npos) return 0;
  const std::string rest = name.substr(tag + 5);
  const size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (i != dash && (rest[i] < '0' || rest[i] > '9')) return 0;
  }
  // At most nine digits, so the number fits pid_t and stol cannot throw.
  if (dash > 9) return 0;
  return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// Signal 0 delivers nothing and only tests that the process exists. EPERM means it does, but
// belongs to someone this process may not signal.
bool ProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int Storage::Prepare() {
  const std::string& folder = Folder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    throw StorageFault("the data folder \"" + folder + "\" cannot be made: " +
                       (ec ? ec.message() : std::string("a file is in its place")));
  }
  // The probe has the same name pattern as a save's temporary file, so one left by a killed
  // process is swept up by a later Prepare.
  const std::string probe = folder + "/.write-check.tmp-" + std::to_string(::getpid()) + "-0";
  const bool written = WriteWhole(probe.c_str(), "ok\n");
  // Read before unlink, which could change errno. The text is used only when the write failed.
  const std::string why = std::strerror(errno);
  ::unlink(probe.c_str());
  if (!written) throw StorageFault("the data folder \"" + folder + "\" cannot be written: " + why);
  return RemoveStaleTemporaries();
}

int Storage::RemoveStaleTemporaries() {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const pid_t writer = TemporaryWriter(name);
    // Zero must not reach kill, where it means the whole process group. Files of this process are
    // kept because another thread may be writing them. A reused process id merely delays the
    // removal.
    if (writer <= 0 || writer == ::getpid() || ProcessAlive(writer)) continue;
    // Kept apart from ec, so one file that cannot be removed does not end the walk.
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

const std::string& Storage::Folder() {
  if (!OverrideFolder().empty()) return OverrideFolder();
  std::string& folder = GameFolderCache();
  if (folder.empty()) {
    folder = UserDataFolder();
    if (!GameName().empty()) folder += "/" + GameFolderName(GameName());
  }
  return folder;
}

std::string Storage::UserFolder() { return UserDataFolder(); }

void Storage::SetGame(const std::string& name) {
  GameName() = name;
  GameFolderCache().clear();
}

std::string Storage::GameFolderName(const std::string& name) {
  std::string folder;
  for (unsigned char c : name) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-';
    if (kept) {
      folder += static_cast<char>(c);
    } else if (!folder.empty() && folder.back() != '-') {
      folder += '-';
    }
  }
  // No leading dots (hidden, or "." and ".."), no dash left hanging at the end.
  while (!folder.empty() && (folder.back() == '-' || folder.back() == '.')) folder.pop_back();
  while (!folder.empty() && (folder.front() == '.' || folder.front() == '-')) folder.erase(0, 1);
  if (folder.size() > 100) folder.resize(100);
  return folder.empty() ? "game" : folder;
}

std::vector<std::string> Storage::AdoptSharedSaves() {
  std::vector<std::string> moved;
  if (!OverrideFolder().empty() || GameName().empty()) return moved;
  const fs::path shared = UserDataFolder();
  const fs::path own = Folder();
  std::error_code ec;
  std::vector<fs::path> saves;
  for (fs::directory_iterator it(shared, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Records ("GameData.json") and the damaged copies kept beside them; never a game's folder.
    const bool save = name.ends_with(".json") || name.find(".json.damaged-") != std::string::npos;
    std::error_code typeError;
    if (save && it->is_regular_file(typeError)) saves.push_back(it->path());
  }
  if (saves.empty()) return moved;
  fs::create_directories(own, ec);
  for (const fs::path& from : saves) {
    const fs::path to = own / from.filename();
    std::error_code existsError;
    if (fs::exists(to, existsError)) continue;  // the game's own save wins; the old one stays
    std::error_code renameError;
    fs::rename(from, to, renameError);
    if (!renameError) moved.push_back(from.filename().string());
  }
  std::sort(moved.begin(), moved.end());
  return moved;
}

void Storage::SetFolder(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  OverrideFolder() = std::move(folder);
}

std::string Storage::PathFor(const std::string& name) {
  CheckName(name);
  return Folder() + "/" + name + ".json";
}

void Storage::WriteText(const std::string& path, std::string_view text) {
  std::string room;
  WriteText(path, text, room);
}

void Storage::WriteText(const std::string& path, std::string_view text, std::string& room) {
  // The folder is made only when it is missing (its check allocates nothing).
  FolderOf(path, room);
  struct stat folder {};
  if (::stat(room.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
    std::error_code ec;
    fs::create_directories(room, ec);
  }
  static std::atomic<unsigned> counter{0};
  TemporaryName(path, counter++, room);
  if (!WriteWhole(room.c_str(), text)) {
    const std::string message = SystemError("could not write", path);
    ::unlink(room.c_str());
    throw StorageFault(message);
  }
  if (std::rename(room.c_str(), path.c_str()) != 0) {
    const std::string message = SystemError("could not replace", path);
    ::unlink(room.c_str());
    throw StorageFault(message);
  }
  FolderOf(path, room);
  SyncStorageFolder(room);
}

std::string Storage::ReadText(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw Fault("no file \"" + path + "\"");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Fault(SystemError("could not open", path));
  std::ostringstream text;
  // An empty file sets the fail bit on text, not on in, so it is returned as an empty string.
  text << in.rdbuf();
  if (in.bad()) throw Fault(SystemError("could not read", path));
  return std::move(text).str();
}

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

void Storage::Delete(const std::string& path) {
  if (std::remove(path.c_str()) != 0) {
    if (errno != ENOENT) throw Fault(SystemError("could not delete", path));
    return;
  }
  SyncStorageFolder(fs::path(path).parent_path().string());
}

std::string Storage::MoveAside(const std::string& path) {
  if (!Exists(path)) throw Fault("no file \"" + path + "\" to move aside");
  for (int n = 1; n < 100000; ++n) {
    const std::string aside = path + ".damaged-" + std::to_string(n);
    // A hard link never replaces an existing file; the original name goes only once it is kept.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      SyncStorageFolder(fs::path(path).parent_path().string());
      return aside;
    }
    if (errno == EEXIST) continue;
    std::error_code ec;
    if (fs::exists(aside, ec)) continue;
    // No hard links on this file system: rename to a name that is still free.
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
      SyncStorageFolder(fs::path(path).parent_path().string());
      return aside;
    }
    throw Fault(SystemError("could not move aside", path));
  }
  throw Fault("could not move aside \"" + path + "\": too many damaged copies");
}

}  // namespace Velmora

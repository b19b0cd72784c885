/*
 * Checks a relative path as text first, then, if the file exists, against the real folder with
 * links resolved. A missing file passes PathInFolder, so callers that need to read one call
 * RequireGameFile next.
 */
#include "velmora/host/files/folder_path.h"

#include <filesystem>

#include "velmora/host/core/fault.h"

namespace Velmora {

std::string PathInFolder(const std::string& folder, std::string_view relative) {
  const std::string shown(relative);
  const auto refuse = [&](const char* why) {
    throw Fault("path \"" + shown + "\" refused: " + why);
  };
  if (relative.empty()) refuse("it is empty");
  if (relative.front() == '/') refuse("it is absolute; paths are relative to the game folder");
  for (unsigned char c : relative) {
    if (c == '\\') refuse("use '/' to separate folders");
    if (c < 0x20 || c == 0x7f) refuse("it holds a control character");
  }
  size_t start = 0;
  // The `<=` gives a trailing slash one more turn: for "a/" the second turn starts at 2, the size,
  // finds an empty part and refuses it.
  while (start <= relative.size()) {
    const size_t slash = std::min(relative.find('/', start), relative.size());
    const std::string_view part = relative.substr(start, slash - start);
    if (part.empty()) refuse("it holds an empty part");
    if (part == "." || part == "..") refuse("it leaves the game folder");
    start = slash + 1;
  }
  const std::string full = folder + "/" + shown;
  std::error_code ec;
  if (std::filesystem::exists(full, ec)) {
    const auto root = std::filesystem::canonical(folder, ec);
    const auto file = std::filesystem::canonical(full, ec);
    if (ec) refuse("it cannot be resolved");
    // Compares whole path parts, not characters: with root /g/game, the file /g/game2/x differs at
    // the last root part and is refused, though the text begins the same.
    const auto [rootEnd, fileIt] =
        std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) refuse("it leaves the game folder through a link");
  }
  return full;
}

void RequireGameFile(const std::string& full, const std::string& shown) {
  std::error_code ec;
  // Follows symbolic links, so a link to a regular file passes.
  const auto status = std::filesystem::status(full, ec);
  if (std::filesystem::is_regular_file(status)) return;
  if (!std::filesystem::exists(status)) throw Fault(shown + ": no such file in the game folder");
  if (std::filesystem::is_directory(status)) throw Fault(shown + ": is a folder, not a file");
  throw Fault(shown + ": is not a regular file (a pipe, device or socket)");
}

}  // namespace Velmora

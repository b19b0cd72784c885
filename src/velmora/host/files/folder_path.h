#pragma once
// Paths read from game files (asset links, template and scene files) are relative to the game
// folder and may not leave it.
#include <string>
#include <string_view>

namespace Velmora {

// folder + "/" + relative, after checking `relative`: not empty, not absolute, '/'-separated, no
// "." or ".." parts, no backslashes or control characters, and, when the file exists, not leading
// out of the folder through a symbolic link. Throws a Fault saying why otherwise.
std::string PathInFolder(const std::string& folder, std::string_view relative);

// Throws a Fault starting with `shown` unless `full` is a regular file: "no such file in the game
// folder", "is a folder, not a file" or "is not a regular file" (a pipe, device or socket, which a
// read would block on or misread).
void RequireGameFile(const std::string& full, const std::string& shown);

}  // namespace Velmora

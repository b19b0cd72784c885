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

}  // namespace Velmora

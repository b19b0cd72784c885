#pragma once
// The application's private storage folder. Every path is built from a checked name: a name that
// could leave the folder (separators, "..", empty, control characters) is refused with a Fault.
#include <string>

namespace Velmora {

class Storage {
 public:
  // The per-user data folder of the game ($XDG_DATA_HOME/velmora or ~/.local/share/velmora), unless
  // overridden (the player's --data-dir, and every test).
  static const std::string& Folder();
  static void SetFolder(std::string folder);

  // Folder + "/" + name + ".json", after checking the name.
  static std::string PathFor(const std::string& name);

  // Atomic: written to a temporary file beside it, flushed, then renamed over the old file.
  static void WriteText(const std::string& path, const std::string& text);
  static std::string ReadText(const std::string& path);  // Fault when missing or unreadable
  static bool Exists(const std::string& path);
  static void Delete(const std::string& path);
  // Renames a damaged file to "<path>.damaged-<n>" (never overwriting one) and returns the new path.
  static std::string MoveAside(const std::string& path);
};

}  // namespace Velmora

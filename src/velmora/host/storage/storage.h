#pragma once
// The application's private storage folder. Every path is built from a checked name: a name that
// could leave the folder (separators, "..", empty, control characters) is refused with a Fault.
#include <string>
#include <string_view>
#include <vector>

#include "velmora/host/core/fault.h"

namespace Velmora {

// A file of the storage folder could not be written (the folder is missing, read-only, full...).
class StorageFault : public Fault {
 public:
  using Fault::Fault;
};

class Storage {
 public:
  // The folder saves go to: the game's own folder below the per-user data folder (see SetGame),
  // unless overridden (the player's --data-dir, and every test).
  static const std::string& Folder();
  static void SetFolder(std::string folder);
  // The per-user data folder that holds every game's folder: $XDG_DATA_HOME/velmora or
  // ~/.local/share/velmora. It is Folder() until a game is named.
  static std::string UserFolder();
  // Names the game whose saves Folder() holds when not overridden: UserFolder() + "/" + the name
  // made fit for a folder name (GameFolderName). Games do not share a save.
  static void SetGame(const std::string& name);
  // Letters, digits, '.', '_' and '-' of `name`, every other run of characters as one '-'; "game"
  // when nothing is left ("Top-down RPG" gives "Top-down-RPG").
  static std::string GameFolderName(const std::string& name);
  // Saves that an older player kept in UserFolder() itself, shared by every game, are moved once
  // into the game's folder: the first game to start takes them. A file the game's folder already
  // has stays where it is. Nothing happens while Folder() is overridden. Returns the names moved.
  static std::vector<std::string> AdoptSharedSaves();

  // Folder + "/" + name + ".json", after checking the name.
  static std::string PathFor(const std::string& name);

  // Makes the folder when it is missing and proves that a file can be written in it, then removes
  // the temporary files that writers killed mid-save left behind. StorageFault, with the reason,
  // when the folder cannot be made or written. Returns how many stale files were removed.
  static int Prepare();
  // Removes "<file>.tmp-<pid>-<n>" files in the folder whose writing process is gone.
  static int RemoveStaleTemporaries();

  // Atomic: written to a temporary file beside it, flushed, then renamed over the old file;
  // StorageFault when it cannot be.
  static void WriteText(const std::string& path, std::string_view text);
  // The same, with the caller's room for the names it builds (the temporary file's, the folder's):
  // writing the same file again then allocates nothing.
  static void WriteText(const std::string& path, std::string_view text, std::string& room);
  static std::string ReadText(const std::string& path);  // Fault when missing or unreadable
  static bool Exists(const std::string& path);
  static void Delete(const std::string& path);
  // Renames a damaged file to "<path>.damaged-<n>" (never overwriting one) and returns the new
  // path.
  static std::string MoveAside(const std::string& path);
};

}  // namespace Velmora

#pragma once
// Resources loaded by name: pictures (as textures or sprites), sound clips and fonts. A name is a
// path without extension inside one of the resource folders ("Sounds/ButtonClick"), or, for fonts,
// the name of an installed Open Sans face ("OpenSans-ExtraBoldItalic"). Loaded once, then shared.
//
// Where a name is looked for, in order: assets registered under it; each folder added, in order
// (a game's folder first, then games/common); the built-in generated sounds; for fonts, the
// system's Open Sans folder.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/assets/data_asset.h"

namespace Velmora {

class Resources {
 public:
  static void AddFolder(const std::string& folder);
  static void SetFolders(std::vector<std::string> folders);
  static const std::vector<std::string>& Folders();

  // Makes an asset known by name (art made in code, tests); it wins over files of that name.
  static void Register(const std::string& name, std::shared_ptr<DataAsset> asset);

  // The resource `name` when it is a T (a picture also loads as a Sprite of the whole picture);
  // null when the resource exists but is of another kind. Throws Fault for a name that could leave
  // its folder and for a name nothing answers to, listing where it looked.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::dynamic_pointer_cast<T>(Load(TypeOf<T>(), name));
  }
  static std::shared_ptr<DataAsset> Load(const TypeInfo& type, const std::string& name);
  static bool Exists(const std::string& name);

  // Forgets loaded files and registered assets (folders stay); the next load reads them again.
  static void Clear();
};

}  // namespace Velmora

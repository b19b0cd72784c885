#pragma once
// The data assets the game knows by path. Files name assets by their path relative to the game
// folder ("values/hero_health.json"); a link read from any file resolves only to an asset known
// here, and only when it has the type the field wants. An asset file is loaded once: every later
// link to the same path gets the same instance.
#include <memory>
#include <string>

#include "velmora/host/assets/data_asset.h"

namespace Velmora {

class AssetLibrary {
 public:
  // Makes `asset` known as `path` (replacing whatever had that path) and records the path in it, so
  // links written to files name it.
  static void Register(const std::string& path, std::shared_ptr<DataAsset> asset);
  static std::shared_ptr<DataAsset> Find(const std::string& path);
  template <class T>
  static std::shared_ptr<T> Find(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Find(path));
  }
  static void Remove(const std::string& path);
  static void Clear();

  // The asset of the data-asset file `path` inside `folder`: loaded on first use, then shared.
  // Throws a Fault naming the file and the place in it when the file is missing or bad, or when the
  // path leaves the folder; nothing is registered then.
  static std::shared_ptr<DataAsset> Load(const std::string& folder, const std::string& path);
};

}  // namespace Velmora

#include "velmora/host/files/asset_library.h"

#include <map>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/asset_file.h"

namespace Velmora {
namespace {

std::map<std::string, std::shared_ptr<DataAsset>>& Assets() {
  static std::map<std::string, std::shared_ptr<DataAsset>> assets;
  return assets;
}

}  // namespace

void AssetLibrary::Register(const std::string& path, std::shared_ptr<DataAsset> asset) {
  if (!asset) throw Fault("no asset to register as \"" + path + "\"");
  asset->SetAssetPath(path);
  Assets()[path] = std::move(asset);
}

std::shared_ptr<DataAsset> AssetLibrary::Find(const std::string& path) {
  auto it = Assets().find(path);
  return it == Assets().end() ? nullptr : it->second;
}

void AssetLibrary::Remove(const std::string& path) { Assets().erase(path); }

void AssetLibrary::Clear() { Assets().clear(); }

std::shared_ptr<DataAsset> AssetLibrary::Load(const std::string& folder, const std::string& path) {
  if (auto known = Find(path)) return known;
  return LoadAssetFile(folder, path);
}

}  // namespace Velmora

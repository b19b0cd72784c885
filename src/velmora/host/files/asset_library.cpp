#include "velmora/host/files/asset_library.h"

#include <map>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/asset_file.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// The library belongs to the world whose frame or hook is running (or the last one made), so a
// new world starts with no shared values left over from an earlier one.
struct AssetTable {
  std::map<std::string, std::shared_ptr<DataAsset>> assets;
};

std::map<std::string, std::shared_ptr<DataAsset>>& Assets() {
  World* world = World::Current();
  if (!world) throw Fault("no world: data assets belong to a world");
  return world->State<AssetTable>().assets;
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

void AssetLibrary::Clear() {
  if (World::Current()) Assets().clear();
}

std::shared_ptr<DataAsset> AssetLibrary::Load(const std::string& folder, const std::string& path) {
  if (auto known = Find(path)) return known;
  return LoadAssetFile(folder, path);
}

}  // namespace Velmora

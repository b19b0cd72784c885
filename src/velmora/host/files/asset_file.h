#pragma once
// Data-asset files: {"type": "FloatVariable", "fields": {"_Value": 0.5}}. The type is a registered
// asset type; the fields are its designer fields by declared name. Links to other assets are paths
// relative to the game folder; assets hold no entity or component references.
#include <memory>
#include <string>

#include "velmora/host/assets/data_asset.h"

namespace Velmora {

// Loads, registers (under `path`) and returns the asset of a file; use AssetLibrary::Load, which
// returns an already known asset instead. Throws a Fault naming the file and the place in it.
std::shared_ptr<DataAsset> LoadAssetFile(const std::string& folder, const std::string& path);

// Reads the file of an asset already known by `path` again, into that same asset, so every link to
// it sees the new values (fields the file leaves out go back to their defaults). A file whose type
// changed registers a new asset instead. Throws a Fault as LoadAssetFile, leaving the asset as it
// was.
void ReloadAssetFile(const std::string& folder, const std::string& path);

// The file text of an asset (no indentation).
std::string AssetToJson(const DataAsset& asset);

}  // namespace Velmora

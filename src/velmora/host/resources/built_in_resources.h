#pragma once
// Resources the runtime makes in code, so games need no files for them: the button click sound.
#include <memory>
#include <string>

#include "velmora/host/assets/data_asset.h"

namespace Velmora::BuiltInResources {

// Null for a name that is not built in.
std::shared_ptr<DataAsset> Make(const std::string& name);
const char* Description();

}  // namespace Velmora::BuiltInResources

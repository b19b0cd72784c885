#pragma once
// A shared data object that lives outside scenes. Every component that references an asset sees the
// one instance; assets are held by shared pointers and outlive scenes.
#include <string>

#include "velmora/host/core/object.h"
#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class DataAsset : public Object {
  VELMORA_OBJECT(DataAsset, void)
  static constexpr TypeCategory kTypeCategory = TypeCategory::Asset;

  // The name it is known by in files ("Values/HeroHealth"); empty for assets made at run time.
  const std::string& AssetPath() const { return assetPath_; }
  void SetAssetPath(std::string path) { assetPath_ = std::move(path); }
  std::string DebugName() const override { return Type().name + " " + assetPath_; }

 private:
  std::string assetPath_;
};

}  // namespace Velmora

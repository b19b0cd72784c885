#pragma once
// How a mesh's surface looks: a colour, an optional texture, and whether the light shades it.
#include <memory>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/render/texture.h"

namespace Velmora {

class Material : public DataAsset {
  VELMORA_OBJECT(Material, DataAsset)

  Color color = Color::White();
  std::shared_ptr<Texture> mainTexture;
  bool lit = true;

  std::shared_ptr<Material> Clone() const;

  static void Describe(TypeBuilder<Material>& t) {
    t.Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("lit", &Material::lit);
  }
};

}  // namespace Velmora

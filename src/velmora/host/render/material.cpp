/*
 * Copies a material into a new object that keeps the asset path and shares the texture instead of
 * duplicating it.
 */
#include "velmora/host/render/material.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>();
  copy->color = color;
  copy->mainTexture = mainTexture;
  copy->lit = lit;
  copy->SetAssetPath(AssetPath());
  return copy;
}

VELMORA_REGISTER(Material);

}  // namespace Velmora

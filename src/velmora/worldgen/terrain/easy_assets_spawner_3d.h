#pragma once
// Scatters a number of random templates over a square centred on the world origin at height 0
// (wherever the spawner stands), each with a random turn and size. Nothing calls Generate();
// designers bind it to an event. Each run replaces the last one's "Parent".
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/render/texture.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class EasyAssetsSpawner3D : public Component {
  VELMORA_OBJECT(EasyAssetsSpawner3D, Component)
  static void Describe(TypeBuilder<EasyAssetsSpawner3D>& t);

  // No run makes more copies than this, whatever _MaxAssets says.
  static constexpr int kMostAssets = 100000;

  std::string _Name;               // not read
  float _Size = 0;                 // half the side of the square
  std::shared_ptr<Texture> _Mask;  // not read
  std::vector<Handle<Entity>> _Assets;
  int _MaxAssets = 0;
  float _MaxAssetSize = 2;
  float _MinAssetSize = 1;
  bool _RandomXRot = true;
  bool _RandomYRot = true;
  bool _RandomZRot = true;

  void Generate();
};

}  // namespace Velmora

#include "velmora/worldgen/terrain/easy_assets_spawner_3d.h"

#include <algorithm>

#include "velmora/host/core/fault.h"
#include "velmora/host/core/log.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/design/generator_rules.h"

namespace Velmora {

VELMORA_REGISTER(EasyAssetsSpawner3D);

VELMORA_DESIGN_RULE(EasyAssetsSpawner3D, [](const EasyAssetsSpawner3D& spawner,
                                            DesignReport& report) {
  GeneratorRules::WarnUnsetTemplates(report, spawner, "_Assets", spawner._Assets);
});

void EasyAssetsSpawner3D::Describe(TypeBuilder<EasyAssetsSpawner3D>& t) {
  t.Field("_Name", &EasyAssetsSpawner3D::_Name)
      .Field("_Size", &EasyAssetsSpawner3D::_Size)
      .Field("_Mask", &EasyAssetsSpawner3D::_Mask)
      .Field("_Assets", &EasyAssetsSpawner3D::_Assets)
      .Field("_MaxAssets", &EasyAssetsSpawner3D::_MaxAssets)
      .Field("_MaxAssetSize", &EasyAssetsSpawner3D::_MaxAssetSize)
      .Field("_MinAssetSize", &EasyAssetsSpawner3D::_MinAssetSize)
      .Field("_RandomXRot", &EasyAssetsSpawner3D::_RandomXRot)
      .Field("_RandomYRot", &EasyAssetsSpawner3D::_RandomYRot)
      .Field("_RandomZRot", &EasyAssetsSpawner3D::_RandomZRot);
  t.Operation("Generate", &EasyAssetsSpawner3D::Generate);
}

void EasyAssetsSpawner3D::Generate() {
  if (Entity* old = GetEntity().FindChild("Parent"); old && old->Parent() == &GetEntity()) {
    GetWorld().DestroyImmediate(*old);
  }
  Entity& parent = GetWorld().CreateEntity("Parent", &GetEntity());
  parent.GetTransform().SetPosition(Vector3(0, 0, 0));
  if (_MaxAssets <= 0) return;
  if (_Assets.empty()) throw Fault("EasyAssetsSpawner3D has no _Assets to scatter");
  if (_MaxAssets > kMostAssets) {
    GetLog().Warning("EasyAssetsSpawner3D on \"" + GetEntity().Path() +
                     "\": " + FormatNumber(_MaxAssets) + " copies asked for, " +
                     FormatNumber(kMostAssets) + " made");
  }
  Random& random = GetRandom();
  const int count = std::min(_MaxAssets, kMostAssets);
  for (int i = 0; i < count; ++i) {
    const int pick = random.Range(0, static_cast<int>(_Assets.size()));
    const Entity& original =
        _Assets[static_cast<size_t>(pick)].Required("_Assets[" + std::to_string(pick) + "]");
    const float x = random.Range(-_Size, _Size);
    const float z = random.Range(-_Size, _Size);
    const Vector3 own = original.GetTransform().EulerAngles();
    Vector3 angles;
    angles.x = _RandomXRot ? static_cast<float>(random.Range(0, 360)) : own.x;
    angles.y = _RandomYRot ? static_cast<float>(random.Range(0, 360)) : own.y;
    angles.z = _RandomZRot ? static_cast<float>(random.Range(0, 360)) : own.z;
    const float f = random.Range(_MinAssetSize, _MaxAssetSize);
    Entity& copy = GetWorld().Instantiate(original, Vector3(x, 0, z), Math::Euler(angles));
    copy.GetTransform().SetLocalScale(Vector3(f));
    copy.SetParent(&parent, true);
  }
}

}  // namespace Velmora

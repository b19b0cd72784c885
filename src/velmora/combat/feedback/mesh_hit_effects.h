#pragma once
// Material flashes on meshes. MeshHitEffect swaps in the hit material for `_Interval` seconds
// whenever HitEffect is called (a new hit restarts the interval); MeshHitEffectAdvance flashes for
// 0.1 seconds at the moments its event flags select. Each renderer gets back the material it had
// when the component was created (`_originalMaterial` is the first of them).
#include <memory>
#include <vector>

#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Material;
class MeshRenderer;
class SkinnedMeshRenderer;

class MeshHitEffect : public Component {
  VELMORA_OBJECT(MeshHitEffect, Component)
  static void Describe(TypeBuilder<MeshHitEffect>& t);

 public:
  FloatReference _Interval;
  std::shared_ptr<Material> _hitMaterial;
  std::vector<Handle<MeshRenderer>> _Meshes;

  void HitEffect();
  bool Flashing() const { return _start; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  std::shared_ptr<Material> _originalMaterial;
  std::vector<std::shared_ptr<Material>> _originalMaterials;  // one for each of _Meshes
  bool _start = false;
  float _tang = 0;

  void GiveAll(const std::shared_ptr<Material>& material);
};

class MeshHitEffectAdvance : public CommenEvents {
  VELMORA_OBJECT(MeshHitEffectAdvance, CommenEvents)
  static void Describe(TypeBuilder<MeshHitEffectAdvance>& t);

 public:
  static constexpr float kFlashTime = 0.1f;

  std::shared_ptr<Material> _hitMaterial;
  std::vector<Handle<SkinnedMeshRenderer>> _Meshes;

  void HitEffect();

 protected:
  void AfterCreated() override;

 private:
  std::shared_ptr<Material> _originalMaterial;
  std::vector<std::shared_ptr<Material>> _originalMaterials;  // one for each of _Meshes

  void GiveAll(const std::shared_ptr<Material>& material);
};

}  // namespace Velmora

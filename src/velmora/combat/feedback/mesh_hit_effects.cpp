#include "velmora/combat/feedback/mesh_hit_effects.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/material.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {

// The material each renderer starts with, so each gets its own back after a flash.
template <class Renderer>
void RecordMeshMaterials(const std::vector<Handle<Renderer>>& meshes,
                         std::vector<std::shared_ptr<Material>>& originals) {
  originals.clear();
  for (const Handle<Renderer>& mesh : meshes) originals.push_back(mesh->material);
}

// A renderer listed after the materials were recorded gets the first renderer's.
template <class Renderer>
void RestoreMeshMaterials(const std::vector<Handle<Renderer>>& meshes,
                          const std::vector<std::shared_ptr<Material>>& originals,
                          const std::shared_ptr<Material>& first) {
  for (size_t i = 0; i < meshes.size(); ++i) {
    meshes[i]->material = i < originals.size() ? originals[i] : first;
  }
}

}  // namespace

void MeshHitEffect::Describe(TypeBuilder<MeshHitEffect>& t) {
  t.Field("_Interval", &MeshHitEffect::_Interval)
      .Field("_hitMaterial", &MeshHitEffect::_hitMaterial)
      .Field("_Meshes", &MeshHitEffect::_Meshes)
      .RunTime("_originalMaterial", &MeshHitEffect::_originalMaterial)
      .RunTime("_originalMaterials", &MeshHitEffect::_originalMaterials)
      .RunTime("_start", &MeshHitEffect::_start)
      .RunTime("_tang", &MeshHitEffect::_tang);
  t.Operation("HitEffect", &MeshHitEffect::HitEffect);
}

void MeshHitEffect::OnCreate() {
  if (!_Meshes.empty()) _originalMaterial = _Meshes.front()->material;
  RecordMeshMaterials(_Meshes, _originalMaterials);
}

void MeshHitEffect::HitEffect() {
  _start = true;
  _tang = 0;
}

void MeshHitEffect::OnFrame() {
  if (!_start) return;
  if (_tang < _Interval.Value()) {
    if (_tang == 0) GiveAll(_hitMaterial);
    _tang += GetTime().DeltaTime();
    return;
  }
  RestoreMeshMaterials(_Meshes, _originalMaterials, _originalMaterial);
  _start = false;
  _tang = 0;
}

void MeshHitEffect::GiveAll(const std::shared_ptr<Material>& material) {
  for (const Handle<MeshRenderer>& mesh : _Meshes) mesh->material = material;
}

void MeshHitEffectAdvance::Describe(TypeBuilder<MeshHitEffectAdvance>& t) {
  t.Field("_hitMaterial", &MeshHitEffectAdvance::_hitMaterial)
      .Field("_Meshes", &MeshHitEffectAdvance::_Meshes)
      .RunTime("_originalMaterial", &MeshHitEffectAdvance::_originalMaterial)
      .RunTime("_originalMaterials", &MeshHitEffectAdvance::_originalMaterials);
  t.Operation("HitEffect", &MeshHitEffectAdvance::HitEffect);
}

void MeshHitEffectAdvance::AfterCreated() {
  CommenEvents::AfterCreated();
  if (_Meshes.empty()) {
    throw Fault(DebugName() + " has no meshes to flash");
  }
  _OnAllAction.Add(this, &MeshHitEffectAdvance::HitEffect);
  _originalMaterial = _Meshes.front()->material;
  RecordMeshMaterials(_Meshes, _originalMaterials);
}

void MeshHitEffectAdvance::HitEffect() {
  GiveAll(_hitMaterial);
  Wait restore(GetWorld(), kFlashTime);
  restore.OnTimeOutAction().Add(
      [this] { RestoreMeshMaterials(_Meshes, _originalMaterials, _originalMaterial); }, this);
}

void MeshHitEffectAdvance::GiveAll(const std::shared_ptr<Material>& material) {
  for (const Handle<SkinnedMeshRenderer>& mesh : _Meshes) mesh->material = material;
}

VELMORA_REGISTER(MeshHitEffect);
VELMORA_REGISTER(MeshHitEffectAdvance);

}  // namespace Velmora

#include "velmora/combat/effects/vfx_manager.h"

#include "velmora/core/managers/keep_alive.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/movement/shake/camera_shake.h"

namespace Velmora {

WorldInstance<VfxManager> VfxManager::_Instance;

void VfxManager::Describe(TypeBuilder<VfxManager>& t) {
  t.Needs("PoolManager", "to take its effects from");
  t.KeptAcrossScenes();
  t.Field("CharacterDamageVfx", &VfxManager::CharacterDamageVfx)
      .Field("CharacterDieVfx", &VfxManager::CharacterDieVfx)
      .Field("CharacterSpawnVfx", &VfxManager::CharacterSpawnVfx);
  t.Operation("CharacterDamage", &VfxManager::CharacterDamage)
      .Operation("CharacterDie", &VfxManager::CharacterDie)
      .Operation("CharacterSpawn", &VfxManager::CharacterSpawn);
}

void VfxManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

void VfxManager::CharacterDamage(Entity& _object) {
  SpawnOneOf(CharacterDamageVfx, _object);
  ShakeCamera();
}

void VfxManager::CharacterDie(Entity& _object) {
  SpawnOneOf(CharacterDieVfx, _object);
  ShakeCamera();
}

void VfxManager::CharacterSpawn(Entity& _object) { SpawnOneOf(CharacterSpawnVfx, _object); }

void VfxManager::SpawnOneOf(const std::vector<Handle<Entity>>& templates, const Entity& at) {
  // An empty list means no effect, but the caller's camera shake still follows.
  if (templates.empty()) return;
  const int index = GetRandom().Range(0, static_cast<int>(templates.size()));
  PoolManager::_Instance->NewPoolObject(*At(templates, index), at.GetTransform().Position());
}

void VfxManager::ShakeCamera() {
  // The shake is optional: a world without a CameraShake instance just goes without it.
  if (CameraShake::_instance) CameraShake::_instance->SmallShake();
}

VELMORA_REGISTER(VfxManager);

}  // namespace Velmora

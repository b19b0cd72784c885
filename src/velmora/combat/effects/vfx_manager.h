#pragma once
// The effects manager: spawns a pooled particle effect, picked at random from a designer list, at a
// character that is hurt, dies or appears, and gives the camera a small shake on hurt and death.
// An effect that switches itself off when done goes back to the pool. A keep-alive manager.
#include <vector>

#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class VfxManager : public Component {
  VELMORA_OBJECT(VfxManager, Component)
  static void Describe(TypeBuilder<VfxManager>& t);

 public:
  static WorldInstance<VfxManager> _Instance;  // owned by the world

  // Template entities.
  std::vector<Handle<Entity>> CharacterDamageVfx;
  std::vector<Handle<Entity>> CharacterDieVfx;
  std::vector<Handle<Entity>> CharacterSpawnVfx;

  void CharacterDamage(Entity& _object);
  void CharacterDie(Entity& _object);
  // No component calls it: it serves bound events. Never shakes the camera.
  void CharacterSpawn(Entity& _object);

 protected:
  void OnCreate() override;

 private:
  void SpawnOneOf(const std::vector<Handle<Entity>>& templates, const Entity& at);
  static void ShakeCamera();
};

}  // namespace Velmora

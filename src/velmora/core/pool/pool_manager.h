#pragma once
// The object pool: hands out active copies of template entities and takes them back when they are
// switched off. Copies are kept under one group entity per template name below the pool manager,
// whose entity survives scene loads; a scene load clears every pool.
#include <string>
#include <vector>

#include "velmora/core/pool/pool_type.h"
#include "velmora/host/math/types.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class PoolManager : public Component {
  VELMORA_OBJECT(PoolManager, Component)
  static void Describe(TypeBuilder<PoolManager>& t);

 public:
  static WorldInstance<PoolManager> _Instance;  // owned by the world

  std::vector<poolType> _Poollist;  // replaced at creation and at every clear

  // An active copy of the template at `_Pos`: the free copy handed out longest ago when the one at
  // the front of its pool is switched off, else a new copy. Copies carry the template's exact name,
  // and the pool of a template is found by that name.
  Entity& NewPoolObject(const Entity& _InputTemplateObject, Vector3 _Pos);
  // Destroys every group and every copy under them and forgets all pools.
  void ClearPool();

 protected:
  void OnCreate() override;

 private:
  void SceneWasLoaded(const std::string& scene);
  void PlaceUnderGroup(Entity& copy);
};

}  // namespace Velmora

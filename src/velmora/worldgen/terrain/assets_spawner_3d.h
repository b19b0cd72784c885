#pragma once
// Drops copies of one template onto its own ground wherever the placement map is bright: for each
// bright pixel a ray is cast straight down onto the entity's mesh-shaped trigger volume, and a hit
// on that volume (not on anything else) places a copy there. Needs a MeshFilter and a trigger
// volume of the same ground on its entity. Nothing calls Generate(); designers bind it to an event.
#include <memory>
#include <string>
#include <vector>

#include "velmora/core/values/bool_reference.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/render/texture.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class AssetsSpawner3D : public Component {
  VELMORA_OBJECT(AssetsSpawner3D, Component)
  static void Describe(TypeBuilder<AssetsSpawner3D>& t);

  static constexpr float kRayLength = 200;

  std::string _Name;  // the container of the copies
  std::shared_ptr<Texture> _Map;
  EntityReference _Asset;
  FloatReference _Size;  // read per copy
  FloatReference _RotY;  // read per copy
  FloatReference _OffsetPosX;
  FloatReference _OffsetPosY;
  FloatReference _OffsetPosZ;
  BoolReference _LimitCount;  // thin the copies out by the percentage
  FloatReference _SpawnPercentageFrom100;
  std::vector<Vector3> _vert;
  Handle<Entity> _asstesParent;
  float _min = 0;
  float _max = 0;

  void Generate();

 private:
  void Spawn(Vector3 at);
};

}  // namespace Velmora

#pragma once
// Raises a flat grid mesh (in its x-y plane) into a terrain: each vertex's z becomes the brightness
// of the height map under it times _Hight. The texture runs mirrored along x. Nothing calls
// Generate(); designers bind it to an event. With _Collider the entity also gets a fresh trigger
// volume shaped by the new mesh, which AssetsSpawner3D drops its copies onto.
#include <memory>
#include <vector>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/render/mesh.h"
#include "velmora/host/render/texture.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TerrianGenerator3D : public Component {
  VELMORA_OBJECT(TerrianGenerator3D, Component)
  static void Describe(TypeBuilder<TerrianGenerator3D>& t);

  std::shared_ptr<Texture> _Map;      // brightness 0 to 1
  FloatReference _Hight;              // the height of full brightness, in mesh units
  std::shared_ptr<Mesh> _SampleMesh;  // copied, never changed
  bool _Collider = false;
  std::vector<Vector3> _vert;
  float _min = 0;
  float _max = 0;

  void Generate();

 private:
  void SetHight();
};

}  // namespace Velmora

#include "velmora/presentation2d/helpers/parallax_2d.h"

#include "velmora/host/camera/camera.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Parallax2D::Describe(TypeBuilder<Parallax2D>& t) {
  t.RunTime("_camera", &Parallax2D::_camera)
      .RunTime("_startPos", &Parallax2D::_startPos)
      .RunTime("_parallaxValue", &Parallax2D::_parallaxValue)
      .RunTime("_cameraStartPos", &Parallax2D::_cameraStartPos);
}

void Parallax2D::OnFirstFrame() {
  Camera* main = Camera::Main(GetWorld());
  _camera = main ? Handle<Entity>(main->GetEntity()) : Handle<Entity>();
  const Vector3 p = GetTransform().Position();
  _startPos = p.x;
  Entity* parent = GetEntity().Parent();
  _parallaxValue = p.z - (parent ? parent->GetTransform().Position().z : 0.f);
  _cameraStartPos = main ? main->GetTransform().Position().x : _startPos;
}

void Parallax2D::OnFrame() {
  const float cameraX = _camera->GetTransform().Position().x;
  Transform& tr = GetTransform();
  const Vector3 p = tr.Position();
  // The camera's travel since the first frame, not its distance from the layer: a layer placed
  // away from the camera starts where it was put.
  tr.SetPosition({_startPos - (cameraX - _cameraStartPos) * _parallaxValue, p.y, p.z});
}

VELMORA_REGISTER(Parallax2D);

}  // namespace Velmora

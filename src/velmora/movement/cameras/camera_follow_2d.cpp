#include "velmora/movement/cameras/camera_follow_2d.h"

#include "velmora/core/game/game_manager.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/movement/cameras/room_trigger.h"

namespace Velmora {

VELMORA_REGISTER(CameraFollow2D);
VELMORA_REGISTER(ClampCameraFollow2D);

namespace {
// Asked for at every step, so a replaced _Player is followed from the next step on.
Handle<Entity> FollowedHero() {
  return Handle<Entity>(GameManager::_Instance->_Player->GetEntity());
}
}  // namespace

void CameraFollow2D::Describe(TypeBuilder<CameraFollow2D>& t) {
  t.Needs("GameManager", "to follow the hero it knows");
  t.Field("_Target", &CameraFollow2D::_Target).Field("_Smooth", &CameraFollow2D::_Smooth);
}

void CameraFollow2D::OnPhysicsStep() {
  _Target = FollowedHero();
  Transform& t = GetTransform();
  const Vector3 hero = _Target->GetTransform().Position();
  t.SetPosition(Vector3(hero.x, hero.y, t.Position().z));
}

void ClampCameraFollow2D::Describe(TypeBuilder<ClampCameraFollow2D>& t) {
  t.Field("_Target", &ClampCameraFollow2D::_Target).Field("_Room", &ClampCameraFollow2D::_Room);
}

void ClampCameraFollow2D::OnPhysicsStep() {
  _Target = FollowedHero();
  _Room = Handle<Entity>(RoomTrigger::_Instance->GetEntity());
  const Transform& room = _Room->GetTransform();
  const float cx = room.Position().x, cy = room.Position().y;
  const float w = room.LocalScale().x, h = room.LocalScale().y;
  Camera* main = Camera::Main(GetWorld());
  if (!main) throw MissingReference("ClampCameraFollow2D needs a main camera");
  const float v = main->_OrthographicSize;
  const float hx = v * main->Aspect();
  // hx is half the view's width. A room 20 wide centred on 0 with hx 8 gives limits of -2 and 2. A
  // room 10 wide would give 3 and -3, crossed over; clamping each at cx turns both into 0, which
  // holds the camera on the centre.
  const float maxX = Math::Clamp(cx + w / 2 - hx, cx, cx + w / 2);
  const float minX = Math::Clamp(cx - w / 2 + hx, cx - w / 2, cx);
  const float maxY = Math::Clamp(cy + h / 2 - v, cy, cy + h / 2);
  const float minY = Math::Clamp(cy - h / 2 + v, cy - h / 2, cy);
  const Vector3 hero = _Target->GetTransform().Position();
  Transform& t = GetTransform();
  t.SetPosition(
      Vector3(Math::Clamp(hero.x, minX, maxX), Math::Clamp(hero.y, minY, maxY), t.Position().z));
}

}  // namespace Velmora

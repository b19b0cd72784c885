/*
 * A touch starting on this element, delivered through OnTouchStart while the component is enabled,
 * and a mouse press polled in OnFrame both end in TouchPoint. It builds a world ray from the main
 * camera, casts it into the 3D physics world against _Mask and, on a hit, stores the point before
 * raising _OnClick, so a listener that reads _TargetPos finds the new value.
 */
#include "velmora/heroes/action/arpg_target_point.h"

#include "velmora/host/camera/camera.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/event_system.h"

namespace Velmora {

VELMORA_REGISTER(ARPGTargetPoint);

void ARPGTargetPoint::Describe(TypeBuilder<ARPGTargetPoint>& t) {
  t.Field("_Mask", &ARPGTargetPoint::_Mask)
      .Field("_TargetPos", &ARPGTargetPoint::_TargetPos)
      .Field("_OnClick", &ARPGTargetPoint::_OnClick);
}

void ARPGTargetPoint::OnEnable() { OnTouchStart.Add(this, &ARPGTargetPoint::TouchStarted); }

void ARPGTargetPoint::OnDisable() {
  OnTouchStart.Remove(this, &ARPGTargetPoint::TouchStarted);
  UiTouchBehaviourEvents::OnDisable();
}

void ARPGTargetPoint::TouchStarted(const Touch& touch) { TouchPoint(touch.position); }

void ARPGTargetPoint::OnFrame() {
  UiTouchBehaviourEvents::OnFrame();
  const Input& input = GetWorld().GetService<Input>();
  const EventSystem& events = GetWorld().GetService<EventSystem>();
  if (input.GetMouseButtonDown(0) && events.IsPointerOverElement() &&
      events.SelectedEntity() == &GetEntity()) {
    TouchPoint(input.MousePosition());
  }
}

bool ARPGTargetPoint::TouchPoint(Vector2 screen) {
  Camera* camera = Camera::Main(GetWorld());
  // A missing camera throws, so a false result means just that the ray hit nothing.
  if (!camera) throw MissingReference("ARPGTargetPoint needs a main camera");
  Vector3 origin;
  Vector3 direction;
  if (camera->_Orthographic) {
    // An orthographic view's rays are parallel: each starts at its own point of the near plane.
    const Ray ray = camera->ScreenPointToRay(screen);
    origin = ray.origin;
    direction = ray.direction;
  } else {
    // Perspective rays fan out from the camera's position. The pixel's point on the near plane
    // gives the direction, normalised because only its heading matters here.
    const Vector3 w =
        camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, camera->_NearClipPlane));
    origin = camera->GetTransform().Position();
    direction = Math::Normalize(w - origin);
  }
  RaycastHit3D hit;
  if (!GetWorld().GetService<Physics3DWorld>().Raycast(origin, direction, hit,
                                                       {.layerMask = _Mask})) {
    return false;
  }
  _TargetPos.SetValue(hit.point);
  _OnClick.Invoke();
  return true;
}

}  // namespace Velmora

#include "velmora/host/camera/camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "velmora/host/camera/camera_list.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {

VELMORA_REGISTER(Camera);

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("_Orthographic", &Camera::_Orthographic)
      .Field("_OrthographicSize", &Camera::_OrthographicSize)
      .Field("_FieldOfView", &Camera::_FieldOfView)
      .Field("_NearClipPlane", &Camera::_NearClipPlane)
      .Field("_FarClipPlane", &Camera::_FarClipPlane)
      .Field("_Depth", &Camera::_Depth)
      .Field("_BackgroundColor", &Camera::_BackgroundColor)
      .Field("_CullingMask", &Camera::_CullingMask);
}

void Camera::OnEnable() {
  // Made here, outside the frame's service stages, so projecting never has to create it.
  GetWorld().GetService<Screen>();
  GetWorld().GetService<CameraList>().Add(*this);
}

void Camera::OnDisable() {
  if (auto* list = GetWorld().FindService<CameraList>()) list->Remove(*this);
}

std::vector<Camera*> Camera::AllEnabled(World& world) {
  const auto* list = world.FindService<CameraList>();
  return list ? list->Enabled() : std::vector<Camera*>{};
}

Camera* Camera::Main(World& world) {
  const auto* list = world.FindService<CameraList>();
  if (!list) return nullptr;
  if (Camera* c =
          list->FindEnabled([](Camera& c) { return c.GetEntity().CompareTag("MainCamera"); }))
    return c;
  return list->FindEnabled([](Camera&) { return true; });
}

Camera* Camera::Drawing(World& world) {
  const auto* list = world.FindService<CameraList>();
  if (Camera* view = list ? list->ViewOverride() : nullptr) return view;
  return Main(world);
}

int Camera::PixelWidth() const { return GetWorld().GetService<Screen>().Width(); }
int Camera::PixelHeight() const { return GetWorld().GetService<Screen>().Height(); }

float Camera::Aspect() const {
  if (aspect_ > 0) return aspect_;
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vector2 Camera::HalfExtent() const {
  // In perspective this is the tangent of half the vertical angle: 60 degrees gives about 0.577,
  // so at depth 10 the view reaches about 5.77 up and down.
  const float halfHeight =
      _Orthographic ? _OrthographicSize : std::tan(glm::radians(_FieldOfView) * 0.5f);
  return {halfHeight * Aspect(), halfHeight};
}

Math::Matrix4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  return glm::inverse(Math::TRS(t.Position(), t.Rotation(), Math::kOne));
}

Math::Matrix4 Camera::ProjectionMatrix() const {
  if (_Orthographic) {
    const Vector2 h = HalfExtent();
    return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, _NearClipPlane, _FarClipPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(_FieldOfView), Aspect(), _NearClipPlane, _FarClipPlane);
}

Vector3 Camera::ViewPoint(Vector3 world) const {
  const Transform& t = GetTransform();
  return Math::Rotate(Math::Inverse(t.Rotation()), world - t.Position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 v = ViewPoint(world);
  const Vector2 h = HalfExtent();
  // A point on the camera plane divides by zero: infinite, not a fault.
  const float scale = _Orthographic ? 1.f : v.z;
  // Maps -h to 0 and +h to 1: with an orthographic half width of 8, v.x = 4 gives (0.5 + 1) * 0.5
  // = 0.75. In perspective a point behind the camera has a negative divisor and comes out
  // mirrored, so the returned z is needed to tell it apart.
  return {(v.x / (h.x * scale) + 1.f) * 0.5f, (v.y / (h.y * scale) + 1.f) * 0.5f, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 h = HalfExtent();
  // Pixels to [-1, 1] across the view: on a screen 800 wide, x = 600 gives 0.5.
  const float nx = screen.x / static_cast<float>(PixelWidth()) * 2.f - 1.f;
  const float ny = screen.y / static_cast<float>(PixelHeight()) * 2.f - 1.f;
  // The inverse of the divide in WorldToViewportPoint. In perspective a z of 0 therefore yields
  // the camera's own position for every pixel.
  const float scale = _Orthographic ? 1.f : screen.z;
  const Vector3 view(nx * h.x * scale, ny * h.y * scale, screen.z);
  const Transform& t = GetTransform();
  return t.Position() + Math::Rotate(t.Rotation(), view);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, _NearClipPlane});
  // Perspective rays fan out from the camera's position, so the near plane must lie in front of it
  // for the difference to have a direction. Orthographic rays all run parallel to the forward
  // axis.
  const Vector3 direction = _Orthographic ? GetTransform().Forward()
                                          : Math::Normalize(origin - GetTransform().Position());
  return {origin, direction};
}

bool Camera::IsVisible(const Bounds& bounds) const {
  // Planes in camera space as (normal, offset), inside where dot(normal, p) + offset >= 0.
  const Vector2 h = HalfExtent();
  struct Plane {
    Vector3 n;
    float d;
  };
  Plane planes[6] = {{{0, 0, 1}, -_NearClipPlane}, {{0, 0, -1}, _FarClipPlane}};
  if (_Orthographic) {
    planes[2] = {{1, 0, 0}, h.x};
    planes[3] = {{-1, 0, 0}, h.x};
    planes[4] = {{0, 1, 0}, h.y};
    planes[5] = {{0, -1, 0}, h.y};
  } else {
    // Perspective side planes pass through the camera, hence offset 0: with h.x = 1 the point (-3,
    // 0, 2) gives -3 + 2 = -1, outside. The normals are not unit length, which is fine because
    // only the sign of the sum counts and reach grows by the same factor.
    planes[2] = {{1, 0, h.x}, 0};
    planes[3] = {{-1, 0, h.x}, 0};
    planes[4] = {{0, 1, h.y}, 0};
    planes[5] = {{0, -1, h.y}, 0};
  }
  const Transform& t = GetTransform();
  const Quaternion rotation = t.Rotation();
  const Vector3 position = t.Position();
  for (const Plane& p : planes) {
    // The same plane in world space; the box is outside when even its nearest corner is.
    const Vector3 n = Math::Rotate(rotation, p.n);
    // Rewrites dot(n, p - position) + p.d so that world points can be put in directly.
    const float d = p.d - Math::Dot(n, position);
    const Vector3 e = bounds.extents;
    const float reach = std::abs(n.x) * e.x + std::abs(n.y) * e.y + std::abs(n.z) * e.z;
    if (Math::Dot(n, bounds.center) + d + reach < 0) return false;
  }
  // A box near a corner of the view can miss it without lying wholly beyond one plane, so false is
  // certain while true can include a near miss.
  return true;
}

}  // namespace Velmora

#pragma once
// A camera: the point of view the renderer draws and the game projects through. It looks along its
// entity's +z with +y up (left-handed); screen points are pixels from the bottom-left corner, and a
// screen point's z is the distance in front of the camera along its forward axis.
#include <vector>

#include "velmora/host/camera/bounds.h"
#include "velmora/host/camera/ray.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Camera : public Component {
  VELMORA_OBJECT(Camera, Component)

 public:
  bool _Orthographic = false;
  float _OrthographicSize = 5;  // half the view's height in world units
  float _FieldOfView = 60;      // vertical, in degrees
  float _NearClipPlane = 0.3f;
  float _FarClipPlane = 1000;
  float _Depth = 0;  // cameras draw from low depth to high
  Color _BackgroundColor{0.19f, 0.3f, 0.47f, 1.f};
  int _CullingMask = -1;  // one bit per layer it sees

  static void Describe(TypeBuilder<Camera>& t);

  // The first enabled camera on an active entity tagged "MainCamera", else the first enabled
  // camera, else null. "First" is in the order the cameras were switched on.
  static Camera* Main(World& world);
  // The camera the frame is drawn through: a tool's view when one is set (CameraList), else Main.
  static Camera* Drawing(World& world);
  // Every enabled camera on an active entity, in the order they were switched on.
  static std::vector<Camera*> AllEnabled(World& world);

  // Width / height of the screen, unless SetAspect fixed it.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }
  int PixelWidth() const;
  int PixelHeight() const;
  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && (_CullingMask >> layer) & 1;
  }

  // World to the camera's own space (x right, y up, z forward); scale is ignored.
  Math::Matrix4 ViewMatrix() const;
  // Camera space to clip space, with depth in [-1, 1] from the near to the far plane.
  Math::Matrix4 ProjectionMatrix() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;  // x and y in [0, 1] across the view
  // From the near plane through the screen point.
  Ray ScreenPointToRay(Vector2 screen) const;
  // Whether any part of the box lies inside the view between the clip planes.
  bool IsVisible(const Bounds& bounds) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's size at distance 1 (perspective) or in world units (orthographic).
  Vector2 HalfExtent() const;
  Vector3 ViewPoint(Vector3 world) const;

  float aspect_ = 0;
};

}  // namespace Velmora

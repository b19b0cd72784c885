#include "velmora/host/camera/camera_list.h"

#include <algorithm>

#include "velmora/host/camera/camera.h"

namespace Velmora {

void CameraList::Add(Camera& camera) {
  Handle<Camera> h(camera);
  if (std::find(cameras_.begin(), cameras_.end(), h) == cameras_.end()) cameras_.push_back(h);
}

void CameraList::Remove(Camera& camera) {
  const Handle<Camera> h(camera);
  // Also drops handles whose camera is gone.
  std::erase_if(cameras_, [&](const Handle<Camera>& c) { return c == h || !c; });
}

// Kept out of the header, where Camera is only declared and FindEnabled could not call its
// methods.
bool CameraList::IsLive(const Camera& camera) { return camera.IsActiveAndEnabled(); }

std::vector<Camera*> CameraList::Enabled() const {
  std::vector<Camera*> out;
  for (const auto& h : cameras_) {
    if (Camera* c = h.TryGet(); c && c->IsActiveAndEnabled()) out.push_back(c);
  }
  return out;
}

void CameraList::SetViewOverride(Camera* camera) {
  viewOverride_ = camera ? Handle<Camera>(camera) : Handle<Camera>();
}

}  // namespace Velmora

#pragma once
// A background layer that slides against the camera's horizontal movement in proportion to its
// depth behind its parent: a layer at its parent's depth stays put.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Parallax2D : public Component {
  VELMORA_OBJECT(Parallax2D, Component)
  static void Describe(TypeBuilder<Parallax2D>& t);

 public:
  Handle<Entity> _camera;  // the main camera's entity
  float _startPos = 0;
  float _parallaxValue = 0;
  float _cameraStartPos = 0;  // the camera's x at the first frame

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace Velmora

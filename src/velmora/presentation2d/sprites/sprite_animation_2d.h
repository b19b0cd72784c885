#pragma once
// Loops one sprite sequence on a sprite renderer at `_Fps` frames a second, from the first frame
// at every enable. Code that adds one at run time (2D particles) fills the three fields directly.
// A rate of 0 or less holds the current frame.
#include <memory>
#include <vector>

#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class SpriteAnimation2D : public Component {
  VELMORA_OBJECT(SpriteAnimation2D, Component)
  static void Describe(TypeBuilder<SpriteAnimation2D>& t);

 public:
  Handle<SpriteRenderer> _Renderer;
  std::vector<std::shared_ptr<Sprite>> _Sprites;
  float _Fps = 8;
  int _currentFrame = 0;
  float _tang = 0;

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Velmora

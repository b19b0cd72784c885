#pragma once
// Plays one of several named sprite sequences on a sprite renderer, the one
// `_CurrentAnimationIndex` chooses; choosing another restarts at its first frame in the same frame.
// A sequence with no frames per second (0 or less) holds its current frame.
#include <memory>
#include <string>
#include <vector>

#include "velmora/core/values/int_reference.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class SpriteAnimator2D : public Component {
  VELMORA_OBJECT(SpriteAnimator2D, Component)
  static void Describe(TypeBuilder<SpriteAnimator2D>& t);

 public:
  struct Animation {
    VELMORA_RECORD(SpriteAnimator2D::Animation)
    static void Describe(TypeBuilder<Animation>& t);
    std::string _Name;  // a designer label
    std::vector<std::shared_ptr<Sprite>> _Sprites;
    float _Fps = 8;
  };

  Handle<SpriteRenderer> _Renderer;
  IntReference _CurrentAnimationIndex;  // which sequence plays
  std::vector<Animation> _Animations;
  int _deltaCurrentAnimation = -1;
  int _currentFrame = 0;
  float _tang = 0;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

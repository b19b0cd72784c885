#include "velmora/presentation2d/sprites/sprite_animation_2d.h"

#include <algorithm>

#include "velmora/host/core/fault.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void SpriteAnimation2D::Describe(TypeBuilder<SpriteAnimation2D>& t) {
  t.Field("_Renderer", &SpriteAnimation2D::_Renderer)
      .Field("_Sprites", &SpriteAnimation2D::_Sprites)
      .Field("_Fps", &SpriteAnimation2D::_Fps)
      .RunTime("_currentFrame", &SpriteAnimation2D::_currentFrame)
      .RunTime("_tang", &SpriteAnimation2D::_tang);
}

void SpriteAnimation2D::OnEnable() {
  _currentFrame = 0;
  _tang = 0;
}

void SpriteAnimation2D::OnFrame() {
  const int count = static_cast<int>(_Sprites.size());
  if (count == 0) throw Fault("SpriteAnimation2D: no sprites to play");
  _currentFrame = std::clamp(_currentFrame, 0, count - 1);
  const std::shared_ptr<Sprite>& sprite = _Sprites[static_cast<size_t>(_currentFrame)];
  // Without a positive rate the frame never ends.
  if (!(_Fps > 0)) {
    if (_Renderer->sprite != sprite) _Renderer->sprite = sprite;
    return;
  }
  // The frame is shown before its time is counted: a frame delta as long as a frame or longer
  // (the rate itself or a slow device) would otherwise reach d at once and never show one.
  const float d = 1 / _Fps;
  if (_tang < d && _Renderer->sprite != sprite) _Renderer->sprite = sprite;
  _tang = std::clamp(_tang + GetTime().DeltaTime(), 0.f, d);
  if (_tang >= d) {
    _currentFrame = (_currentFrame + 1) % count;
    _tang = 0;
  }
}

VELMORA_REGISTER(SpriteAnimation2D);

}  // namespace Velmora

/*
 * Looks up the chosen sequence afresh in each frame hook, shows its current sprite, then adds the
 * frame time and steps on when the sprite's share is used up. _deltaCurrentAnimation remembers the
 * index that was playing, and a difference from it is what restarts the frame count. An index
 * outside the list or a sequence without sprites throws instead of leaving the renderer as it was.
 */
#include "velmora/presentation2d/sprites/sprite_animator_2d.h"

#include <algorithm>
#include <string>

#include "velmora/host/core/fault.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void SpriteAnimator2D::Animation::Describe(TypeBuilder<Animation>& t) {
  t.Field("_Name", &Animation::_Name)
      .Field("_Sprites", &Animation::_Sprites)
      .Field("_Fps", &Animation::_Fps);
}

void SpriteAnimator2D::Describe(TypeBuilder<SpriteAnimator2D>& t) {
  t.Field("_Renderer", &SpriteAnimator2D::_Renderer)
      .Field("_CurrentAnimationIndex", &SpriteAnimator2D::_CurrentAnimationIndex)
      .Field("_Animations", &SpriteAnimator2D::_Animations)
      .RunTime("_deltaCurrentAnimation", &SpriteAnimator2D::_deltaCurrentAnimation)
      .RunTime("_currentFrame", &SpriteAnimator2D::_currentFrame)
      .RunTime("_tang", &SpriteAnimator2D::_tang);
}

void SpriteAnimator2D::OnFrame() {
  const int index = _CurrentAnimationIndex.Value();
  if (index < 0 || static_cast<size_t>(index) >= _Animations.size()) {
    throw Fault("SpriteAnimator2D: no animation " + std::to_string(index) + " among " +
                std::to_string(_Animations.size()));
  }
  // The remembered index starts at -1, which the range check above never lets through, so the
  // first frame hook also takes this path.
  if (index != _deltaCurrentAnimation) {
    _currentFrame = 0;
    _tang = 0;
    _deltaCurrentAnimation = index;
  }
  const Animation& animation = _Animations[static_cast<size_t>(index)];
  const int count = static_cast<int>(animation._Sprites.size());
  if (count == 0)
    throw Fault("SpriteAnimator2D: animation \"" + animation._Name + "\" has no sprites");
  _currentFrame = std::clamp(_currentFrame, 0, count - 1);  // the list may have been shortened
  const std::shared_ptr<Sprite>& sprite = animation._Sprites[static_cast<size_t>(_currentFrame)];
  // Without a positive rate the frame never ends.
  const float d = animation._Fps > 0 ? 1 / animation._Fps : 0;
  // Drawn before the time is added, so a sequence chosen just now appears in this same frame
  // whatever the delta is.
  if ((d == 0 || _tang < d) && _Renderer->sprite != sprite) _Renderer->sprite = sprite;
  if (d == 0) return;
  _tang = std::clamp(_tang + GetTime().DeltaTime(), 0.f, d);
  if (_tang >= d) {
    // Wraps to the start after the last sprite: with 4 sprites, frame 3 is followed by (3 + 1) % 4
    // = 0.
    _currentFrame = (_currentFrame + 1) % count;
    _tang = 0;
  }
}

VELMORA_REGISTER(SpriteAnimator2D);

}  // namespace Velmora

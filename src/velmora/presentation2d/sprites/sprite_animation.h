#pragma once
// A sprite sequence that its owner steps once a frame: Run returns the sprite to show. Every frame
// of the sequence shows for 0.125 seconds (8 frames a second); the sequence loops for ever, each
// frame raising its own action as it begins, and _OnEnd is called once per Start, when the last
// frame of the first pass ends.
//
//   _walk.Start(_WalkSprites);
//   _walk._OnEnd.Add([this] { Land(); }, this);
//   _renderer->sprite = _walk.Run();   // in the frame hook
//
// Before the first Start, or after a Start with no sprites, Run keeps returning the last sprite.
#include <memory>
#include <vector>

#include "velmora/host/events/bound_event.h"
#include "velmora/host/events/callback.h"
#include "velmora/host/render/sprite.h"

namespace Velmora {

class SpriteAnimation {
 public:
  struct AnimationClass {
    explicit AnimationClass(std::shared_ptr<Sprite> sprite) : _Sprite(std::move(sprite)) {}
    std::shared_ptr<Sprite> _Sprite;
    BoundEvent<> _Action;  // raised each time this frame begins
  };

  std::vector<AnimationClass> _list;
  std::shared_ptr<Sprite> _value;  // the sprite last produced
  Callback<> _OnEnd;
  float _tang = 0;          // time spent in the current frame
  float _maxTang = 0.125f;  // frame duration
  int _index = 0;           // frames advanced since Start, across passes

  // New frames from the sprites in order; actions set on the previous list go with it.
  void Start(const std::vector<std::shared_ptr<Sprite>>& _spriteList);
  // Advances by the running world's frame delta (or by `delta`) and returns the sprite to show.
  std::shared_ptr<Sprite> Run();
  std::shared_ptr<Sprite> Run(float delta);
  // The current frame's position in the list; 0 for an empty list.
  int Frame() const;
  // Raised each time frame `_index` begins. Throws Fault for a frame the list does not have.
  void SetAction(int _index, Callback<> _action);
  void ClaerActions();
};

}  // namespace Velmora

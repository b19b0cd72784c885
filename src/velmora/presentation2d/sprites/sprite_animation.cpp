/*
 * Steps a sprite list by accumulated time. While _tang is below _maxTang, a Run call adds its
 * delta and picks the current sprite; the call after that clears _tang and moves on, still
 * returning the old sprite. _index counts up across passes and Frame wraps it into the list, so
 * Start, which fills the list and zeroes both counters, has to come first.
 */
#include "velmora/presentation2d/sprites/sprite_animation.h"

#include <string>

#include "velmora/host/core/fault.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void SpriteAnimation::Start(const std::vector<std::shared_ptr<Sprite>>& _spriteList) {
  _list.clear();
  _list.reserve(_spriteList.size());
  for (const auto& sprite : _spriteList) _list.emplace_back(sprite);
  _tang = 0;
  _index = 0;
}

int SpriteAnimation::Frame() const {
  const int count = static_cast<int>(_list.size());
  return count == 0 ? 0 : _index % count;
}

std::shared_ptr<Sprite> SpriteAnimation::Run() {
  World* world = World::Current();
  return Run(world ? world->GetTime().DeltaTime() : 0.f);
}

std::shared_ptr<Sprite> SpriteAnimation::Run(float delta) {
  if (_list.empty()) return _value;
  if (_tang < _maxTang) {
    AnimationClass& frame = _list[static_cast<size_t>(Frame())];
    if (_tang == 0) frame._Action.Invoke();
    _tang += delta;
    // Looked up afresh, since the action just raised may have called Start and replaced the list
    // `frame` refers into.
    _value = _list[static_cast<size_t>(Frame())]._Sprite;
  } else {
    // _index grows past the list size, so this matches on the first pass alone: with 4 sprites at
    // _index 3, not at 7.
    if (_index + 1 == static_cast<int>(_list.size())) _OnEnd.Invoke();
    _tang = 0;
    _index += 1;
  }
  return _value;
}

void SpriteAnimation::SetAction(int _index, Callback<> _action) {
  if (_index < 0 || static_cast<size_t>(_index) >= _list.size()) {
    throw Fault("SpriteAnimation: no frame " + std::to_string(_index) + " in a sequence of " +
                std::to_string(_list.size()));
  }
  _list[static_cast<size_t>(_index)]._Action.AddListener([_action] { _action.Invoke(); });
}

void SpriteAnimation::ClaerActions() {
  for (AnimationClass& frame : _list) frame._Action.RemoveAllListeners();
}

}  // namespace Velmora

#pragma once
// A chest that opens, once, when the hero comes within eight units while it is on screen: it
// plays "Open" at once and has the skill book make an item above it.
#include "velmora/host/animation/animator.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Chest : public Component {
  VELMORA_OBJECT(Chest, Component)
  static void Describe(TypeBuilder<Chest>& t);

 public:
  static constexpr float kReach = 8;

  bool _isScreen = false;  // run time
  Handle<Animator> _anim;
  bool _opened = false;  // run time

 protected:
  void OnFrame() override;
  void OnBecameVisible() override { _isScreen = true; }
  void OnBecameInvisible() override { _isScreen = false; }
};

}  // namespace Velmora

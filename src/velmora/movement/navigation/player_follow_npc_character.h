#pragma once
// A companion that runs after the hero once it is more than 10 units away and stops once it is
// within 9; in between it keeps doing what it did.
#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class PlayerFollowNPCCharacter : public Component {
  VELMORA_OBJECT(PlayerFollowNPCCharacter, Component)
  static void Describe(TypeBuilder<PlayerFollowNPCCharacter>& t);

  static constexpr float kStartDistance = 10;
  static constexpr float kStopDistance = 9;

  Handle<Rigidbody3D> _rb;
  Handle<Animator> _anim;
  float _Speed = 10;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

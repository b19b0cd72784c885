#pragma once
// Runs towards a target entity for ever: it never stops and never reports arrival.
#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class GoToThePosition : public Component {
  VELMORA_OBJECT(GoToThePosition, Component)
  static void Describe(TypeBuilder<GoToThePosition>& t);

  Handle<Rigidbody3D> _rb;
  Handle<Animator> _anim;
  float _Speed = 10;
  Handle<Entity> _TargetObject;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora

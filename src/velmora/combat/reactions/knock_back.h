#pragma once
// Pushes its entity back along its facing for half a second, at 50 units per second, on every
// moment its flags select (for instance each damage of its character), then raises
// _OnKnockBackFinish. Overlapping knock-backs add up. The push runs on its own Wait, so it goes on
// even if the entity is switched off meanwhile.
#include "velmora/core/events/commen_events.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/physics3d/rigidbody3d.h"

namespace Velmora {

class KnockBack : public CommenEvents {
  VELMORA_OBJECT(KnockBack, CommenEvents)
  static void Describe(TypeBuilder<KnockBack>& t);

 public:
  Handle<Rigidbody3D> _rb;  // set by designers; the push moves the transform, not the body
  BoundEvent<> _OnKnockBackFinish;

  static constexpr float kTime = 0.5f;
  static constexpr float kSpeed = 50;

  void _KnockBack();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora

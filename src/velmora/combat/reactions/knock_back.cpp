/*
 * Starts a half-second Wait that moves the entity backwards while it runs and raises the finish
 * event at its timeout.
 */
#include "velmora/combat/reactions/knock_back.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void KnockBack::Describe(TypeBuilder<KnockBack>& t) {
  t.Field("_rb", &KnockBack::_rb).Field("_OnKnockBackFinish", &KnockBack::_OnKnockBackFinish);
  t.Operation("_KnockBack", &KnockBack::_KnockBack);
}

void KnockBack::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &KnockBack::_KnockBack);
}

void KnockBack::_KnockBack() {
  Wait push(GetWorld(), kTime);
  push.OnWaitAction().Add(
      [this] {
        // Scaling by the frame time keeps the distance nearly independent of the frame rate: a
        // full push covers about 25 units (50 x 0.5).
        GetTransform().Translate({0, 0, -kSpeed * GetTime().DeltaTime()}, Space::Self);
      },
      this);
  push.OnTimeOutAction().Add([this] { _OnKnockBackFinish.Invoke(); }, this);
}

VELMORA_REGISTER(KnockBack);

}  // namespace Velmora

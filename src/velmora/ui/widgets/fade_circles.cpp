/*
 * Fades a sprite out by way of a Wait: its frames blend the colour and its time-out switches the
 * entity off. AfterCreated hooks FadeIn to the inherited action, so the base class decides when a
 * fade starts.
 */
#include "velmora/ui/widgets/fade_circles.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void FadeCircles::Describe(TypeBuilder<FadeCircles>& t) {
  t.RunTime("_renderer", &FadeCircles::_renderer);
  t.Operation("FadeIn", &FadeCircles::FadeIn);
}

void FadeCircles::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add(this, &FadeCircles::FadeIn);
}

void FadeCircles::FadeIn() {
  // Found at the first fade and kept for later ones.
  if (!_renderer) _renderer = Handle<SpriteRenderer>(GetEntity().GetComponent<SpriteRenderer>());
  if (!_renderer) throw MissingReference("SpriteRenderer");
  Wait wait(GetWorld(), kFadeTime);
  wait.OnWaitAction().Add(
      [this, wait] {
        if (SpriteRenderer* r = _renderer.TryGet()) {
          // Black stays and only the alpha falls, to 0.5 at half time. The sprite's own tint is
          // overwritten.
          r->color = Math::Lerp(Color{0, 0, 0, 1}, Color{0, 0, 0, 0}, wait.Tang());
        }
      },
      this);
  wait.OnTimeOutAction().Add([this] { GetEntity().SetActive(false); }, this);
}

VELMORA_REGISTER(FadeCircles);

}  // namespace Velmora

#include "velmora/host/animation/animators.h"

#include <algorithm>
#include <exception>

#include "velmora/host/animation/animator.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Animators::Add(Animator& animator) {
  const Handle<Animator> h(animator);
  if (std::find(animators_.begin(), animators_.end(), h) == animators_.end()) {
    animators_.push_back(h);
  }
}

void Animators::Remove(Animator& animator) {
  const Handle<Animator> h(animator);
  std::erase_if(animators_, [&](const Handle<Animator>& a) { return a == h || !a; });
}

void Animators::AnimationUpdate(float delta) {
  // A copy: clip events may switch animators on or off.
  const std::vector<Handle<Animator>> animators = animators_;
  for (const Handle<Animator>& h : animators) {
    Animator* a = h.TryGet();
    if (!a || !a->IsActiveAndEnabled()) continue;
    try {
      a->Advance(delta);
    } catch (const std::exception& e) {
      GetWorld().LogFault(*a, "AnimationUpdate", e.what());
    }
  }
}

}  // namespace Velmora

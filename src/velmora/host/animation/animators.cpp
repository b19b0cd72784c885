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
  // A copy: clip events may switch animators on or off. Kept in a member, so the copy reuses its
  // storage; an update started by a clip event (not expected) takes a fresh one.
  std::vector<Handle<Animator>> animators = std::move(pass_);
  animators.assign(animators_.begin(), animators_.end());
  for (const Handle<Animator>& h : animators) {
    Animator* a = h.TryGet();
    if (!a || !a->IsActiveAndEnabled()) continue;
    try {
      a->Advance(delta);
    } catch (const std::exception& e) {
      GetWorld().LogFault(*a, "AnimationUpdate", e.what());
    }
  }
  pass_ = std::move(animators);
}

}  // namespace Velmora

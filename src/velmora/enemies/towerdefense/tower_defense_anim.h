#pragma once
// The tower-defense units start their animation states outright (no cross-fade), and a unit
// without an animator simply shows none.
#include <string>

#include "velmora/host/animation/animator.h"
#include "velmora/host/core/handle.h"

namespace Velmora {

inline void TowerDefensePlay(const Handle<Animator>& anim, const std::string& state) {
  if (Animator* a = anim.TryGet()) a->Play(state);
}

}  // namespace Velmora

#pragma once
// The rule of the persistent managers, called first in their create hook:
//
//   void OnCreate() override {
//     if (!ClaimKeepAliveInstance(_Instance, *this)) return;  // a duplicate: its entity is going
//     ...                                                     // the one live instance
//   }
//
// A live instance keeps the role and a newcomer destroys its own entity; the winner's entity is
// marked to survive scene loads. An instance whose entity was destroyed counts as missing, so the
// next one created takes the role.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

namespace KeepAliveRule {
void Yield(Component& duplicate);  // destroys the duplicate's entity (at the end of the frame)
void Keep(Component& winner);      // marks the winner's entity to survive scene loads
}  // namespace KeepAliveRule

// True when `self` took (or already holds) the role.
template <class T>
bool ClaimKeepAliveInstance(Handle<T>& instance, T& self) {
  if (instance && instance.TryGet() != &self) {
    KeepAliveRule::Yield(self);
    return false;
  }
  instance = Handle<T>(self);
  KeepAliveRule::Keep(self);
  return true;
}

// The same rule for the instance `self`'s world owns.
template <class T>
bool ClaimKeepAliveInstance(WorldInstance<T>& instance, T& self) {
  Handle<T> current = instance.In(self.GetWorld());
  if (!ClaimKeepAliveInstance(current, self)) return false;
  instance = self;
  return true;
}

}  // namespace Velmora

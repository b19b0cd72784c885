/*
 * Links components to their entity and world, and delivers service hooks to them. Each HookCaller
 * function goes through Deliver, which asks Wants whether the component may get the hook and then
 * runs it under the world's Guard. ToEntity spreads one hook over an entity's components by way of
 * those same functions, so the check is made again right before each call.
 */
#include "velmora/host/scene/component.h"

#include "velmora/host/core/small_list.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

// This and the getters below go through entity_, which is null until the component has an owner,
// so a component's constructor must not call them.
Transform& Component::GetTransform() const { return entity_->GetTransform(); }
World& Component::GetWorld() const { return entity_->GetWorld(); }
const Time& Component::GetTime() const { return GetWorld().GetTime(); }
Log& Component::GetLog() const { return GetWorld().GetLog(); }
Random& Component::GetRandom() const { return GetWorld().GetRandom(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again must not activate or deactivate the component twice.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner, or once destroyed, only the flag is recorded. It is stored before the world
  // is told, so the world sees the new value.
  if (!entity_ || !IsAlive()) return;
  if (enabled) {
    GetWorld().Activate(*this);
  } else {
    GetWorld().Deactivate(*this);
  }
}

std::string Component::DebugName() const {
  // The question mark lets a component without an owner still be named in a message.
  return Type().name + " on " + (entity_ ? entity_->Path() : std::string("?"));
}

bool HookCaller::Wants(const Component& c, Hook hook) {
  // The mask test skips types that do not override the hook. live_ already covers the enabled flag
  // and the entity's active state, while IsAlive rules out a component that has been destroyed.
  return (c.Type().hookMask & HookBit(hook)) != 0 && c.live_ && c.IsAlive();
}

namespace {

template <class F>
void Deliver(Component& c, Hook hook, F&& f) {
  // The state is checked at the moment of delivery, since an earlier hook may have disabled or
  // destroyed this component.
  if (!HookCaller::Wants(c, hook)) return;
  c.GetWorld().Guard(c, hook, std::forward<F>(f));
}

}  // namespace

void HookCaller::TriggerEnter2D(Component& c, Entity& o) {
  // The hooks are protected and only HookCaller is a friend, so the call is written in a lambda
  // here and Deliver just passes it on.
  Deliver(c, Hook::TriggerEnter2D, [&] { c.OnTriggerEnter2D(o); });
}
void HookCaller::TriggerStay2D(Component& c, Entity& o) {
  Deliver(c, Hook::TriggerStay2D, [&] { c.OnTriggerStay2D(o); });
}
void HookCaller::TriggerExit2D(Component& c, Entity& o) {
  Deliver(c, Hook::TriggerExit2D, [&] { c.OnTriggerExit2D(o); });
}
void HookCaller::TriggerEnter3D(Component& c, Entity& o) {
  Deliver(c, Hook::TriggerEnter3D, [&] { c.OnTriggerEnter3D(o); });
}
void HookCaller::TriggerStay3D(Component& c, Entity& o) {
  Deliver(c, Hook::TriggerStay3D, [&] { c.OnTriggerStay3D(o); });
}
void HookCaller::TriggerExit3D(Component& c, Entity& o) {
  Deliver(c, Hook::TriggerExit3D, [&] { c.OnTriggerExit3D(o); });
}
void HookCaller::CollisionEnter2D(Component& c, Entity& o) {
  Deliver(c, Hook::CollisionEnter2D, [&] { c.OnCollisionEnter2D(o); });
}
void HookCaller::CollisionExit2D(Component& c, Entity& o) {
  Deliver(c, Hook::CollisionExit2D, [&] { c.OnCollisionExit2D(o); });
}
void HookCaller::CollisionEnter3D(Component& c, Entity& o) {
  Deliver(c, Hook::CollisionEnter3D, [&] { c.OnCollisionEnter3D(o); });
}
void HookCaller::CollisionExit3D(Component& c, Entity& o) {
  Deliver(c, Hook::CollisionExit3D, [&] { c.OnCollisionExit3D(o); });
}
void HookCaller::BecameVisible(Component& c) {
  Deliver(c, Hook::BecameVisible, [&] { c.OnBecameVisible(); });
}
void HookCaller::BecameInvisible(Component& c) {
  Deliver(c, Hook::BecameInvisible, [&] { c.OnBecameInvisible(); });
}

// Collects the targets first and calls them afterwards, so the component list may change during
// the calls. A component added by one of the hooks does not get this delivery. Except for the two
// visibility hooks, other must not be null, as it is dereferenced.
void HookCaller::ToEntity(Entity& entity, Hook hook, Entity* other) {
  // Handles: a hook may destroy or add components on this entity.
  SmallList<Handle<Component>, 16> targets;
  for (size_t i = 0; i < entity.ComponentCount(); ++i) {
    Component& c = entity.ComponentAt(i);
    if (Wants(c, hook)) targets.push_back(Handle<Component>(c));
  }
  for (size_t i = 0; i < targets.size(); ++i) {
    // Null when a hook called earlier in this loop got the component destroyed and its handle no
    // longer resolves.
    Component* c = targets[i].TryGet();
    if (!c) continue;
    switch (hook) {
      case Hook::TriggerEnter2D:
        TriggerEnter2D(*c, *other);
        break;
      case Hook::TriggerStay2D:
        TriggerStay2D(*c, *other);
        break;
      case Hook::TriggerExit2D:
        TriggerExit2D(*c, *other);
        break;
      case Hook::TriggerEnter3D:
        TriggerEnter3D(*c, *other);
        break;
      case Hook::TriggerStay3D:
        TriggerStay3D(*c, *other);
        break;
      case Hook::TriggerExit3D:
        TriggerExit3D(*c, *other);
        break;
      case Hook::CollisionEnter2D:
        CollisionEnter2D(*c, *other);
        break;
      case Hook::CollisionExit2D:
        CollisionExit2D(*c, *other);
        break;
      case Hook::CollisionEnter3D:
        CollisionEnter3D(*c, *other);
        break;
      case Hook::CollisionExit3D:
        CollisionExit3D(*c, *other);
        break;
      case Hook::BecameVisible:
        BecameVisible(*c);
        break;
      case Hook::BecameInvisible:
        BecameInvisible(*c);
        break;
      // Hooks outside the trigger, collision and visibility groups, such as the frame hooks, are
      // not delivered from here.
      default:
        break;
    }
  }
}

}  // namespace Velmora

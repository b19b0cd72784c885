// Activation, creation batches and destruction: the parts of the contract that run hooks inside the
// call that caused them.
#include <algorithm>
#include <bit>

#include "velmora/host/core/small_list.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// Indexes into a component's listIndex_, which records its position in each hook list; -1 means it
// is not in that list.
constexpr int kFrameSlot = 0, kLateSlot = 1, kPhysicsSlot = 2, kSceneLoadedSlot = 3;
// Hooks that must wait for the first-frame stage. A component with none of them counts as started
// as soon as it is enabled.
constexpr uint32_t kNeedsStart = HookBit(Hook::FirstFrame) | HookBit(Hook::Frame) |
                                 HookBit(Hook::LateFrame) | HookBit(Hook::PhysicsStep);

}  // namespace

void World::Attach(Entity& entity, Component& c) {
  if (entity.IsTemplate()) return;  // templates hold designer values only; copies get the hooks
  if (Batching()) {
    // created_ stays false until the batch ends, and Activate refuses such a component, so neither
    // create nor enable hooks run while a tree is half built.
    batches_.back().emplace_back(c);
    return;
  }
  c.created_ = true;
  NoteHookMember(c, +1);
  // The create hook runs inside the call that added the component, followed at once by the enable
  // hook if its entity is active.
  Guard(c, Hook::Create, [&] { c.OnCreate(); });
  Activate(c);
}

void World::BeginBatch() { batches_.emplace_back(); }

void World::EndBatch() {
  // Taken off the stack before any hook runs, so a component added by one of these hooks gets its
  // own hooks at once and does not join a finished batch.
  std::vector<Handle<Component>> made = std::move(batches_.back());
  batches_.pop_back();
  if (!batches_.empty()) {
    // A nested batch (a copy made while a scene is built) joins the outer one.
    auto& outer = batches_.back();
    outer.insert(outer.end(), made.begin(), made.end());
    return;
  }
  for (auto& h : made) {
    Component* c = h.TryGet();
    // Components destroyed since they were added no longer resolve, and created_ keeps a create
    // hook from running twice.
    if (!c || c->created_ || c->GetEntity().IsTemplate()) continue;
    c->created_ = true;
    NoteHookMember(*c, +1);
    Guard(*c, Hook::Create, [&] { c->OnCreate(); });
  }
  // A second pass, so every surviving component of the batch has been through its create hook
  // before the first enable hook from this loop runs.
  for (auto& h : made) {
    if (Component* c = h.TryGet()) Activate(*c);
  }
}

void World::Activate(Component& c) {
  // Callers need not check first: a component that is already live, not yet created, disabled or
  // retired is left as it is.
  if (c.live_ || !c.created_ || !c.enabled_ || !c.IsAlive()) return;
  Entity& e = c.GetEntity();
  if (!e.activeInHierarchy_ || e.destroyed_ || e.IsTemplate()) return;
  // Set before the hook, so an enable hook that switches the component off finds it live and
  // Deactivate does its full work.
  c.live_ = true;
  const uint32_t mask = c.Type().hookMask;
  // Joined before any start, because a load raises this hook right after its batch ends, ahead of
  // the first-frame hooks.
  if (mask & HookBit(Hook::SceneLoaded)) sceneLoadedList_.Add(&c, c.listIndex_[kSceneLoadedSlot]);
  Guard(c, Hook::Enable, [&] { c.OnEnable(); });
  if (!c.live_) return;  // it switched itself off again
  // A component that is switched on again does not repeat its first-frame hook and goes straight
  // back to its lists.
  if (c.started_) {
    RegisterLists(c);
  } else if (!(mask & kNeedsStart)) {
    c.started_ = true;
  } else if (!c.pendingStart_) {
    // The flag keeps it from being queued twice when it is turned off and on again before its
    // start has run.
    c.pendingStart_ = true;
    pendingStarts_.emplace_back(c);
  }
}

void World::Deactivate(Component& c) {
  if (!c.live_) return;
  // Cleared and taken off the lists before the hook, so a second Deactivate from inside the hook
  // does nothing.
  c.live_ = false;
  UnregisterLists(c);
  Guard(c, Hook::Disable, [&] { c.OnDisable(); });
}

void World::RegisterLists(Component& c) {
  const uint32_t mask = c.Type().hookMask;
  // The -1 tests prevent double entries. A first-frame hook that turns its component off and on
  // gets it registered through Activate, and RunPendingStarts then calls this again.
  if ((mask & HookBit(Hook::Frame)) && c.listIndex_[kFrameSlot] == -1) {
    frameList_.Add(&c, c.listIndex_[kFrameSlot]);
  }
  if ((mask & HookBit(Hook::LateFrame)) && c.listIndex_[kLateSlot] == -1) {
    lateList_.Add(&c, c.listIndex_[kLateSlot]);
  }
  if ((mask & HookBit(Hook::PhysicsStep)) && c.listIndex_[kPhysicsSlot] == -1) {
    physicsList_.Add(&c, c.listIndex_[kPhysicsSlot]);
  }
}

void World::NoteHookMember(const Component& c, int change) {
  const uint32_t mask = c.Type().hookMask;
  // Each turn handles the lowest set bit and clears it: mask 1010 in binary updates entries 1 and
  // 3. This relies on a hook's bit position being equal to its enum value.
  for (uint32_t bits = mask; bits; bits &= bits - 1) {
    // For -1 the cast wraps to the largest size_t, and unsigned addition then takes one off: 5
    // becomes 4.
    hookMembers_[static_cast<size_t>(std::countr_zero(bits))] += static_cast<size_t>(change);
  }
  if (mask & HookBit(Hook::Frame)) frameList_.NoteMembers(change);
  if (mask & HookBit(Hook::LateFrame)) lateList_.NoteMembers(change);
  if (mask & HookBit(Hook::PhysicsStep)) physicsList_.NoteMembers(change);
}

void World::UnregisterLists(Component& c) {
  frameList_.Remove(c.listIndex_[kFrameSlot]);
  lateList_.Remove(c.listIndex_[kLateSlot]);
  physicsList_.Remove(c.listIndex_[kPhysicsSlot]);
  sceneLoadedList_.Remove(c.listIndex_[kSceneLoadedSlot]);
}

void World::PropagateActive(Entity& entity, bool active) {
  // Set before the components are visited, because Activate reads it.
  entity.activeInHierarchy_ = active;
  if (entity.destroyed_) return;
  // Handles (hooks may destroy or add), in place for the usual few.
  SmallList<Handle<Component>, 16> components;
  for (auto& c : entity.components_) components.push_back(Handle<Component>(*c));
  for (size_t i = 0; i < components.size(); ++i) {
    if (Component* c = components[i].TryGet()) active ? Activate(*c) : Deactivate(*c);
  }
  SmallList<Handle<Entity>, 16> children;
  for (auto& child : entity.children_) children.push_back(Handle<Entity>(*child));
  for (size_t i = 0; i < children.size(); ++i) {
    Entity* child = children[i].TryGet();
    // A hook above may have destroyed this child or moved it to another parent, in which case its
    // state is no longer decided here.
    if (!child || child->parent_ != &entity) continue;
    // Turning a parent on leaves a child whose own switch is off inactive. Its target equals its
    // present state, so its whole subtree is skipped.
    const bool target = active && child->activeSelf_;
    if (child->activeInHierarchy_ != target) PropagateActive(*child, target);
  }
}

void World::RetireTree(Entity& entity) {
  // Only marks the tree as gone and takes it off the hook lists. live_ and created_ keep their
  // values, since TearDown reads them to tell which disable and destroy hooks are still due.
  entity.destroyed_ = true;
  for (auto& c : entity.components_) {
    UnregisterLists(*c);
    c->Retire();
    c->OnRetired();
  }
  for (auto& child : entity.children_) RetireTree(*child);
  entity.Retire();
}

std::unique_ptr<Entity> World::Detach(Entity& entity) {
  // Read while the parent link still exists. With an unrotated, unscaled parent at x 10 and a
  // local x of 2, the entity reads 12 here and gets 12 as its local x once it has no parent.
  const Vector3 position = entity.transform_.Position();
  const Quaternion rotation = entity.transform_.Rotation();
  const Vector3 scale = entity.transform_.LossyScale();
  std::unique_ptr<Entity> owned = entity.TakeFromSiblings();
  entity.parent_ = nullptr;
  entity.scene_ = nullptr;
  // Keep the world placement, so the teardown hooks still read where the entity was.
  entity.transform_.SetLocalPosition(position);
  entity.transform_.SetLocalRotation(rotation);
  entity.transform_.SetLocalScale(scale);
  return owned;
}

void World::DisableTree(Entity& entity) {
  for (auto& c : entity.components_) {
    // Works on the components directly and not through handles, so it also reaches trees that are
    // already retired. The live_ test keeps a disable hook from running twice when scene unloading
    // comes through here again.
    if (!c->live_) continue;
    c->live_ = false;
    UnregisterLists(*c);
    Guard(*c, Hook::Disable, [&] { c->OnDisable(); });
  }
  for (auto& child : entity.children_) DisableTree(*child);
}

void World::DisableScene(Scene& scene) {
  // Handles: a disable hook may destroy or move other entities of the scene.
  std::vector<Handle<Entity>> roots;
  roots.reserve(scene.roots_.size());
  for (auto& root : scene.roots_) roots.emplace_back(*root);
  for (auto& h : roots) {
    Entity* e = h.TryGet();
    // A root that an earlier hook moved to another scene, such as the keep-alive one, is left
    // running.
    if (e && e->GetScene() == &scene && e->activeInHierarchy_) DisableTree(*e);
  }
}

void World::TearDown(Entity& entity, bool wasActive) {
  // Disable hooks of everything that was on, then destroy hooks of everything that was created.
  std::function<void(Entity&)> destroy = [&](Entity& e) {
    for (auto& c : e.components_) {
      if (!c->created_) continue;
      // Cleared first, so the destroy hook runs at most once. Components still waiting in a batch
      // were never created and get none.
      c->created_ = false;
      NoteHookMember(*c, -1);
      Guard(*c, Hook::Destroy, [&] { c->OnDestroy(); });
    }
    for (auto& child : e.children_) destroy(*child);
  };
  // The whole tree is disabled before the first destroy hook, so a parent's destroy hook does not
  // run ahead of a child's disable hook.
  if (wasActive) DisableTree(entity);
  destroy(entity);
}

void World::Destroy(Entity& entity) {
  if (entity.destroyed_ || tearingDown_) return;
  const bool wasActive = entity.activeInHierarchy_;
  RetireTree(entity);
  // The queue now owns the tree. It stays in memory, out of its scene, until FinishDestroys runs
  // the hooks.
  doomed_.push_back({Detach(entity), wasActive});
}

void World::Destroy(Component& component) {
  if (!component.IsAlive() || tearingDown_) return;
  Entity& e = component.GetEntity();
  UnregisterLists(component);
  component.Retire();
  component.OnRetired();
  auto it = std::find_if(e.components_.begin(), e.components_.end(),
                         [&](auto& c) { return c.get() == &component; });
  if (it == e.components_.end()) return;
  // live_ is still set if the component was on, which tells FinishDestroys that a disable hook is
  // due. The frame, late and physics hooks have already stopped.
  doomedComponents_.push_back({std::move(*it), component.live_});
  e.components_.erase(it);
  e.NoteComponentsChanged();
}

void World::DestroyImmediate(Entity& entity) {
  if (entity.destroyed_) return;
  const bool wasActive = entity.activeInHierarchy_;
  RetireTree(entity);
  std::unique_ptr<Entity> owned = Detach(entity);
  // The tree is freed when owned goes out of scope, after its hooks, so the caller's reference
  // must not be used after this call.
  TearDown(*owned, wasActive);
}

void World::DestroyImmediate(Component& component) {
  Destroy(component);
  if (doomedComponents_.empty()) return;
  DoomedComponent doomed = std::move(doomedComponents_.back());
  doomedComponents_.pop_back();
  Component& c = *doomed.component;
  if (c.live_) {
    c.live_ = false;
    Guard(c, Hook::Disable, [&] { c.OnDisable(); });
  }
  if (c.created_) {
    NoteHookMember(c, -1);
    Guard(c, Hook::Destroy, [&] { c.OnDestroy(); });
  }
}

void World::FinishDestroys() {
  // Teardown hooks may destroy more; repeat until nothing is left.
  while (!doomed_.empty() || !doomedComponents_.empty()) {
    // Moved out first, so hooks that destroy more objects add to fresh queues and not to the
    // vectors being walked.
    std::vector<Doomed> entities = std::move(doomed_);
    std::vector<DoomedComponent> components = std::move(doomedComponents_);
    doomed_.clear();
    doomedComponents_.clear();
    // Entities taken down in a round go before single components.
    for (auto& d : entities) TearDown(*d.entity, d.wasActive);
    for (auto& d : components) {
      Component& c = *d.component;
      if (c.live_) {
        c.live_ = false;
        Guard(c, Hook::Disable, [&] { c.OnDisable(); });
      }
      if (c.created_) {
        NoteHookMember(c, -1);
        Guard(c, Hook::Destroy, [&] { c.OnDestroy(); });
      }
    }
    // Hand the storage back when nothing more was queued, so the next frame's destroys reuse it.
    entities.clear();
    components.clear();
    if (doomed_.empty()) doomed_.swap(entities);
    if (doomedComponents_.empty()) doomedComponents_.swap(components);
  }
}

void World::PlaceRoot(std::unique_ptr<Entity> entity, Scene& scene) {
  // Sets the scene and leaves the parent alone, so the entity handed in must have none.
  entity->scene_ = &scene;
  scene.roots_.push_back(std::move(entity));
}

void World::KeepAlive(Entity& entity) {
  Entity& root = entity.Root();
  Scene* scene = root.scene_;
  // Templates, roots that are already kept and trees queued for destruction stay where they are.
  if (!scene || scene->Kind() != SceneKind::Normal || root.destroyed_) return;
  // The whole tree moves with its root. Its active state does not change, so no enable or disable
  // hook is called here.
  PlaceRoot(root.TakeFromSiblings(), *keepAlive_);
}

void World::MoveRoot(Entity& root, Scene& scene) {
  if (root.Parent() || root.scene_ == &scene || root.destroyed_) return;
  PlaceRoot(root.TakeFromSiblings(), scene);
}

bool World::IsKeptAlive(const Entity& entity) const {
  return entity.GetScene() == keepAlive_.get();
}

}  // namespace Velmora

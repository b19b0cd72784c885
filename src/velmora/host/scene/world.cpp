#include "velmora/host/scene/world.h"

#include <algorithm>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

World* g_current = nullptr;

// Restores the current world after a nested world's frame (tests may run two).
struct CurrentWorld {
  // The constructor stores the outer world before taking over, so scopes nest: world A stepping
  // world B gets A back when B's scope ends, even by an exception.
  explicit CurrentWorld(World* w) : previous(g_current) { g_current = w; }
  ~CurrentWorld() { g_current = previous; }
  World* previous;
};

}  // namespace

World* World::Current() { return g_current; }

void World::MakeCurrent() { g_current = this; }

World::World()
    : keepAlive_(std::make_unique<Scene>(*this, "KeepAlive", SceneKind::KeepAlive)),
      templates_(std::make_unique<Scene>(*this, "Templates", SceneKind::Templates)),
      idle_(std::make_unique<Scene>(*this, "Idle", SceneKind::Idle)) {
  scenes_.push_back(std::make_unique<Scene>(*this, "Untitled", SceneKind::Normal));
  active_ = scenes_.back().get();
  g_current = this;
  // Room for a busy frame's destroys (a wave cleared at once), so they allocate nothing.
  constexpr size_t kDestroyRoom = 64;
  doomed_.reserve(kDestroyRoom);
  doomedComponents_.reserve(kDestroyRoom);
  // Before play: the first save or copy of a record then has its description ready.
  TypeRegistry::DescribeHeldRecords();
}

World::~World() {
  World* previous = g_current;
  g_current = this;
  FinishDestroys();
  tearingDown_ = true;
  // Every disable hook first, while the whole world still exists; then destroy hooks.
  for (auto& scene : scenes_) DisableScene(*scene);
  DisableScene(*keepAlive_);
  auto tearDownScene = [&](Scene& scene) {
    for (auto& root : scene.roots_) RetireTree(*root);
    for (auto& root : scene.roots_) TearDown(*root, false);
    scene.roots_.clear();
  };
  for (auto& scene : scenes_) tearDownScene(*scene);
  tearDownScene(*keepAlive_);
  tearDownScene(*templates_);
  tearDownScene(*idle_);
  routines_.clear();
  // Services last, newest first: components may still have used them in their teardown hooks.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    for (auto& [type, service] : services_) {
      if (service.get() == *it) service.reset();
    }
  }
  g_current = previous == this ? nullptr : previous;
}

void World::LogFault(const Component& c, const std::string& where, const std::string& message) {
  const Entity* e = &c.GetEntity();
  log_.Fault(c.Type().name, where, e ? e->Path() : "?", message);
}

// ---- Entities

Entity& World::CreateEntity(std::string name, Entity* parent) {
  auto owned = std::make_unique<Entity>(*this, std::move(name));
  Entity& entity = *owned;
  // A scene being built takes precedence over the active one, so entities made by an additive
  // load's source land in the scene it is building.
  Scene& scene = buildTarget_ ? *buildTarget_ : *active_;
  PlaceRoot(std::move(owned), scene);
  // The entity is placed as a root first, so it already belongs to a scene when SetParent moves
  // it.
  if (parent) entity.SetParent(parent, false);
  return entity;
}

Entity& World::CreateEntityIn(Scene& scene, std::string name) {
  auto owned = std::make_unique<Entity>(*this, std::move(name));
  Entity& entity = *owned;
  PlaceRoot(std::move(owned), scene);
  return entity;
}

size_t World::LiveEntityCount() const {
  // Inactive entities count. Templates do not, nor do entities waiting in the destroy queue, since
  // Destroy has already taken them out of their scene.
  size_t count = 0;
  ForEachEntity([&](Entity&) { ++count; }, true);
  return count;
}

// ---- Finding

Entity* World::FirstEntity(const std::function<bool(Entity&)>& match, bool includeInactive) const {
  std::function<Entity*(Entity&)> walk = [&](Entity& e) -> Entity* {
    // An inactive entity hides its whole subtree, because nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !e.ActiveInHierarchy()) return nullptr;
    if (match(e)) return &e;
    // The child count is read again on each turn, so a child appended during the walk is still
    // visited. The root loops below iterate the vectors directly, so the callback must not add or
    // remove roots or scenes.
    for (size_t i = 0; i < e.ChildCount(); ++i) {
      if (Entity* found = walk(e.Child(i))) return found;
    }
    return nullptr;
  };
  for (const auto& scene : scenes_) {
    for (const auto& root : scene->roots_) {
      if (Entity* found = walk(*root)) return found;
    }
  }
  for (const auto& root : keepAlive_->roots_) {
    if (Entity* found = walk(*root)) return found;
  }
  return nullptr;
}

void World::ForEachEntity(const std::function<void(Entity&)>& visit, bool includeInactive) const {
  FirstEntity(
      [&](Entity& e) {
        visit(e);
        // Answering false each time keeps the search going, which turns it into a full walk.
        return false;
      },
      includeInactive);
}

Entity* World::Find(const std::string& nameOrPath) const {
  // "Enemies/Boss" gives slash 7, first "Enemies" and the rest "Boss". Without a slash, find
  // returns npos and substr keeps the whole name.
  const size_t slash = nameOrPath.find('/');
  const std::string first = nameOrPath.substr(0, slash);
  Entity* found = nullptr;
  FirstEntity(
      [&](Entity& e) {
        if (e.Name() != first) return false;
        if (slash == std::string::npos) {
          found = &e;
        } else if (Entity* child = e.FindChild(nameOrPath.substr(slash + 1));
                   child && child->ActiveInHierarchy()) {
          found = child;
        }
        // An entity that matches the first part but has no active child at the rest of the path
        // does not end the search; a later entity of the same name may still have one.
        return found != nullptr;
      },
      false);
  return found;
}

// ---- Scenes

void World::RegisterScene(const std::string& name, SceneSource source) {
  // Registering a name again replaces its source.
  sources_[name] = std::move(source);
}

bool World::HasScene(const std::string& name) const { return sources_.count(name) > 0; }

void World::LoadScene(const std::string& name, LoadMode mode) {
  // The name is not checked here; an unknown one is logged when the queue is processed.
  loadRequests_.push_back({name, mode});
}

bool World::LoadSceneNow(const std::string& name, LoadMode mode) {
  auto it = sources_.find(name);
  if (it == sources_.end()) {
    log_.Error("Scene \"" + name + "\" could not be loaded: no scene has that name");
    return false;
  }
  SceneSource source = it->second;  // a scene's hooks may register scenes
  BuildScene(name, source, mode);
  return true;
}

Scene& World::LoadSceneFrom(const std::string& name, const SceneSource& source, LoadMode mode) {
  return BuildScene(name, source, mode);
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

void World::UnloadScene(Scene& scene) {
  // Three passes over the scene: disable hooks while everything can still be reached, then all
  // trees marked as gone, then destroy hooks. The later TearDown does not repeat a disable hook,
  // because it skips components that are no longer live.
  DisableScene(scene);
  for (auto& root : scene.roots_) RetireTree(*root);
  // Teardown hooks may create entities; they land in the active scene, never in this one.
  std::vector<std::unique_ptr<Entity>> roots = std::move(scene.roots_);
  scene.roots_.clear();
  for (auto& root : roots) TearDown(*root, root->activeInHierarchy_);
}

Scene& World::BuildScene(const std::string& name, const SceneSource& source, LoadMode mode) {
  CurrentWorld current(this);
  // Destroys queued earlier are settled first, so their hooks run before the new scene exists.
  FinishDestroys();
  auto owned = std::make_unique<Scene>(*this, name, SceneKind::Normal);
  Scene& scene = *owned;
  if (mode == LoadMode::Single) {
    // The new scene is in the list and active before the old ones are unloaded, so active_ does
    // not point at a dying scene while teardown hooks run. The old scenes are freed when this
    // vector goes out of scope.
    std::vector<std::unique_ptr<Scene>> old = std::move(scenes_);
    scenes_.clear();
    scenes_.push_back(std::move(owned));
    active_ = &scene;
    for (auto& s : old) UnloadScene(*s);
    // Entities made by teardown hooks went to the new scene; keep them.
    FinishDestroys();
  } else {
    scenes_.push_back(std::move(owned));
  }
  // Saved and put back because a source may itself load another scene.
  Scene* previousTarget = buildTarget_;
  buildTarget_ = &scene;
  BeginBatch();
  try {
    source(*this, scene);
  } catch (const std::exception& e) {
    // A source that throws leaves a partly built scene, which stays loaded. The batch still has to
    // be closed below, or components added later would wait in it without their create hooks.
    log_.Error("Scene \"" + name + "\" failed to load: " + e.what());
  }
  // Reset before the batch ends, so entities made by create and enable hooks follow the outer
  // target or the active scene.
  buildTarget_ = previousTarget;
  EndBatch();
  sceneLoadedList_.ForEach(
      [&](Component& c) { Guard(c, Hook::SceneLoaded, [&] { c.OnSceneLoaded(name); }); });
  try {
    SceneLoaded.Invoke(name);
  } catch (const std::exception& e) {
    log_.Fault("World", "SceneLoaded", name, e.what());
  }
  return scene;
}

void World::ProcessLoads() {
  while (!loadRequests_.empty()) {
    // Taken out of the member first, since a load's hooks may request more. The outer loop then
    // handles those in the same frame.
    std::vector<LoadRequest> requests = std::move(loadRequests_);
    loadRequests_.clear();
    for (const auto& r : requests) LoadSceneNow(r.name, r.mode);
  }
}

// ---- Frame

void World::Step(float delta) {
  CurrentWorld current(this);
  if (!(delta >= 0)) delta = 0;  // also NaN
  const float frameDelta = delta * time_.timeScale_;
  time_.unscaledDelta_ = delta;
  time_.frameDelta_ = frameDelta;
  time_.delta_ = frameDelta;
  time_.time_ += frameDelta;
  time_.unscaledTime_ += delta;

  ForEachService([](WorldService& s) { s.BeginFrame(); });
  if (paused_ && !stepOnce_) {
    // Time was advanced before the services began the frame, so a paused step takes the scaled
    // part back. Unscaled time keeps running, and queued destroys and loads wait for a full step.
    time_.time_ -= frameDelta;
    time_.frameDelta_ = time_.delta_ = 0;
    ForEachService([](WorldService& s) { s.EndFrame(); });
    ++time_.frameCount_;
    return;
  }
  stepOnce_ = false;
  RunPendingStarts();
  RunPhysicsSteps();
  frameList_.ForEach([&](Component& c) { Guard(c, Hook::Frame, [&] { c.OnFrame(); }); });
  RunRoutines();
  ForEachService([&](WorldService& s) { s.AnimationUpdate(frameDelta); });
  lateList_.ForEach([&](Component& c) { Guard(c, Hook::LateFrame, [&] { c.OnLateFrame(); }); });
  ForEachService([](WorldService& s) { s.VisibilityUpdate(); });
  FinishDestroys();
  ProcessLoads();
  ForEachService([](WorldService& s) { s.EndFrame(); });
  ++time_.frameCount_;
}

void World::RunPendingStarts() {
  // The list in hand and the one that collects starts asked for meanwhile trade places, so
  // neither is given up.
  std::vector<Handle<Component>> pending = std::move(startsRunning_);
  pending.clear();
  // Starts requested by the hooks below collect in pendingStarts_ and run in the next frame.
  pending.swap(pendingStarts_);
  for (auto& h : pending) {
    Component* c = h.TryGet();
    if (!c) continue;
    // Cleared even when the start is skipped, so a component that was switched off meanwhile can
    // queue again when it is next activated.
    c->pendingStart_ = false;
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    Guard(*c, Hook::FirstFrame, [&] { c->OnFirstFrame(); });
    // Frame, late and physics hooks begin only after the first-frame hook, and not if that hook
    // disabled or destroyed the component.
    if (c->live_ && c->IsAlive()) RegisterLists(*c);
  }
  pending.clear();
  startsRunning_ = std::move(pending);
}

void World::RunPhysicsSteps() {
  const float step = time_.fixedDelta_;
  time_.fixedAccumulator_ += time_.frameDelta_;
  int steps = 0;
  // The tolerance absorbs the rounding of adding float frame deltas.
  while (time_.fixedAccumulator_ >= step * (1.0 - 1e-5) && steps < time_.maxSteps_) {
    // With a step of 0.02 and a frame of 0.05, two steps run and about 0.01 carries over to the
    // next frame.
    time_.fixedAccumulator_ -= step;
    ++steps;
    time_.inPhysicsStep_ = true;
    time_.delta_ = step;
    physicsList_.ForEach(
        [&](Component& c) { Guard(c, Hook::PhysicsStep, [&] { c.OnPhysicsStep(); }); });
    ForEachService([&](WorldService& s) { s.Simulate(step); });
    time_.inPhysicsStep_ = false;
  }
  // The tolerance can let a step run slightly early, which leaves a tiny negative remainder.
  if (time_.fixedAccumulator_ < 0) time_.fixedAccumulator_ = 0;
  // After a stall, drop what the capped steps could not catch up rather than spiral.
  if (steps == time_.maxSteps_ && time_.fixedAccumulator_ > step) time_.fixedAccumulator_ = step;
  time_.delta_ = time_.frameDelta_;
}

void World::StartRoutine(Component& owner, std::function<float()> step) {
  // Stays negative if the step throws, so a faulting routine ends.
  float wait = -1;
  Guard(owner, Hook::Frame, [&] { wait = step(); });
  if (wait < 0) return;
  // The owner is kept by id, so a destroyed owner is noticed at the next pass. A wait of 0 resumes
  // in the next frame.
  routines_.push_back({owner.Id(), std::move(step), time_.time_ + wait, time_.frameCount_});
}

void World::RunRoutines() {
  // Index loop: a step may start more routines.
  for (size_t i = 0; i < routines_.size(); ++i) {
    Routine& r = routines_[i];
    auto* owner = dynamic_cast<Component*>(ObjectRegistry::Find(r.owner));
    // Deactivating the owner's entity ends the routine for good. Disabling just the component does
    // not.
    if (!owner || !owner->GetEntity().ActiveInHierarchy()) {
      r.step = nullptr;
      continue;
    }
    if (r.startFrame == time_.frameCount_ || time_.time_ + 1e-6 < r.resumeAt) continue;
    float wait = -1;
    // A copy, because the step may start routines, and a growing vector would move the function
    // while it runs. For the same reason the entry is looked up again afterwards.
    std::function<float()> step = r.step;
    Guard(*owner, Hook::Frame, [&] { wait = step(); });
    Routine& again = routines_[i];
    if (wait < 0) {
      again.step = nullptr;
    } else {
      // Counted from now and not from the planned time: a 0.5 second wait due at 1.00 but resumed
      // at 1.02 is next due at 1.52.
      again.resumeAt = time_.time_ + wait;
      again.startFrame = time_.frameCount_;
    }
  }
  // Ended entries are only marked during the loop, so the indexes stay valid until here.
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return !r.step; }),
      routines_.end());
}

// ---- Services

void World::AddService(std::type_index type, std::unique_ptr<WorldService> service) {
  WorldService* raw = service.get();
  services_[type] = std::move(service);
  newServices_.push_back(raw);
  // During a stage the order vector is being iterated, so the service waits and ForEachService
  // adds it when the outermost pass ends.
  if (servicePasses_ == 0) JoinNewServices();
}

void World::JoinNewServices() {
  for (WorldService* raw : newServices_) {
    // Lower numbers run first and equals keep the order they were added: a new 10 among 0, 10, 20
    // goes between 10 and 20.
    auto at = std::upper_bound(
        serviceOrder_.begin(), serviceOrder_.end(), raw,
        [](WorldService* a, WorldService* b) { return a->Priority() < b->Priority(); });
    serviceOrder_.insert(at, raw);
  }
  newServices_.clear();
}
}  // namespace Velmora

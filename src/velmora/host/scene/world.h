#pragma once
// The world: loaded scenes, their entities and components, the frame loop, time, the random source
// and the log. See docs/runtime.md for the contract a component can rely on.
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "velmora/host/core/log.h"
#include "velmora/host/core/time.h"
#include "velmora/host/events/callback.h"
#include "velmora/host/random/random.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/hook_list.h"
#include "velmora/host/scene/scene.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world whose frame or hook is running (or the last one made): for code without a component.
  static World* Current();
  // Makes this the world static names answer for between frames again, after a tool made and
  // dropped a scratch world of its own (checking files before a reload).
  void MakeCurrent();

  // ---- Entities
  // A new active entity at the root of the active scene, or under `parent`.
  Entity& CreateEntity(std::string name = "Entity", Entity* parent = nullptr);
  // A new root entity in a given scene (scene and template loaders).
  Entity& CreateEntityIn(Scene& scene, std::string name);
  // Copies of a template entity's whole tree; see docs/runtime.md "Copying".
  Entity& Instantiate(const Entity& original);
  Entity& Instantiate(const Entity& original, Entity* parent);
  Entity& Instantiate(const Entity& original, Vector3 position, Quaternion rotation);
  // Carried out at the end of the frame; the object counts as missing from this call on.
  void Destroy(Entity& entity);
  void Destroy(Component& component);
  // At once: disable and destroy hooks run inside the call. Never on the caller's own entity.
  void DestroyImmediate(Entity& entity);
  void DestroyImmediate(Component& component);
  // The entity's root moves to the keep-alive scene and survives scene loads.
  void KeepAlive(Entity& entity);
  bool IsKeptAlive(const Entity& entity) const;
  // Moves a root entity, as a root, into another scene: a switched-off entity kept for reuse into
  // the idle store, or back from there into play. Switching it on is the caller's.
  void MoveRoot(Entity& root, Scene& scene);

  // ---- Finding (loaded scenes in load order, then the keep-alive scene; depth-first; component
  // order). The template store is never searched.
  // The first active entity with that name, or a "Parent/Child" path.
  Entity* Find(const std::string& nameOrPath) const;
  void ForEachEntity(const std::function<void(Entity&)>& visit, bool includeInactive) const;
  // The first entity, in that same order, for which `match` is true; the search stops there.
  Entity* FirstEntity(const std::function<bool(Entity&)>& match, bool includeInactive) const;
  // Components on active entities (disabled components included), or on every entity.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachEntity(
        [&](Entity& e) {
          for (size_t i = 0; i < e.ComponentCount(); ++i) {
            if (auto* t = dynamic_cast<T*>(&e.ComponentAt(i))) out.push_back(t);
          }
        },
        includeInactive);
    return out;
  }
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    T* found = nullptr;
    FirstEntity(
        [&](Entity& e) {
          for (size_t i = 0; i < e.ComponentCount() && !found; ++i) {
            found = dynamic_cast<T*>(&e.ComponentAt(i));
          }
          return found != nullptr;
        },
        includeInactive);
    return found;
  }

  // ---- Scenes
  void RegisterScene(const std::string& name, SceneSource source);
  bool HasScene(const std::string& name) const;
  // Requested now, carried out at the end of the frame; code after the call keeps running.
  void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  // Carried out at once (the first scene of a game, tests). Returns false for an unknown name.
  bool LoadSceneNow(const std::string& name, LoadMode mode = LoadMode::Single);
  // Builds a scene from a source that has no name registered (tests, tools).
  Scene& LoadSceneFrom(const std::string& name, const SceneSource& source,
                       LoadMode mode = LoadMode::Single);
  Scene& ActiveScene() const { return *active_; }
  // Where CreateEntity puts a root now: the scene being built, else the active one.
  Scene& CreationScene() const { return buildTarget_ ? *buildTarget_ : *active_; }
  const std::string& ActiveSceneName() const { return active_->Name(); }
  std::vector<Scene*> LoadedScenes() const;
  Scene& KeepAliveScene() const { return *keepAlive_; }
  Scene& TemplateStore() const { return *templates_; }
  // Switched-off entities kept for reuse (the free timers of waits): outside every scene's entity
  // tree and every find, never counted, and left alone by scene loads.
  Scene& IdleStore() const { return *idle_; }
  // Fired after each load's create and enable hooks, before its first-frame hooks.
  Callback<const std::string&> SceneLoaded;

  // ---- Frame
  void Step(float delta);
  // Paused, a step takes in input and draws, but runs no hook, physics or animation, and game time
  // stands still (frames are still counted, so recorded input goes on). StepOnce lets the next
  // step run in full.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }
  void StepOnce() { stepOnce_ = true; }
  // Runs `step` now and then again after the number of scaled seconds it returns, until it returns
  // a negative number or its owner is gone (a scene change ends it).
  void StartRoutine(Component& owner, std::function<float()> step);

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Random& GetRandom() { return random_; }
  Log& GetLog() { return log_; }
  const Log& GetLog() const { return log_; }
  size_t LiveEntityCount() const;
  // How many components made and not yet destroyed have a type with the hook. None means no
  // component can hear it, so a system may skip the work of raising it.
  size_t HookMembers(Hook hook) const { return hookMembers_[static_cast<size_t>(hook)]; }

  // ---- Services: made on first request, destroyed after every entity.
  template <class S>
  S& GetService() {
    auto it = services_.find(std::type_index(typeid(S)));
    if (it != services_.end()) return static_cast<S&>(*it->second);
    auto service = std::make_unique<S>(*this);
    S& ref = *service;
    AddService(std::type_index(typeid(S)), std::move(service));
    return ref;
  }
  template <class S>
  S* FindService() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // ---- World-owned state that code reaches through a static name (the managers' `_Instance`, the
  // asset library): made on first use, destroyed with the world after every entity and service,
  // so a second world in the same process starts clean.
  template <class T>
  T& State() {
    auto it = state_.find(std::type_index(typeid(T)));
    if (it == state_.end()) {
      it = state_.emplace(std::type_index(typeid(T)), std::make_shared<T>()).first;
    }
    return *static_cast<T*>(it->second.get());
  }

  // ---- Hooks under the error rule: a fault is logged with component, hook and entity.
  template <class F>
  void Guard(Component& c, Hook hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      LogFault(c, HookName(hook), e.what());
    }
  }
  void LogFault(const Component& c, const std::string& where, const std::string& message);

 private:
  friend class Entity;
  friend class Component;
  friend class Transform;

  struct Routine {
    ObjectId owner;
    std::function<float()> step;
    double resumeAt = 0;
    int64_t startFrame = 0;  // never resumed in the frame that started or resumed it
  };
  struct LoadRequest {
    std::string name;
    LoadMode mode;
  };

  struct Placement {
    Vector3 position;
    Quaternion rotation;
  };
  Entity& CopyTree(const Entity& original, Entity* parent, const Placement* placement);

  // Lifecycle (world_lifecycle.cpp).
  void Attach(Entity& entity, Component& component);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void PropagateActive(Entity& entity, bool active);
  void RegisterLists(Component& c);
  // A component was created (+1) or destroyed (-1): the hook lists it may join keep room for it.
  void NoteHookMember(const Component& c, int change);
  void UnregisterLists(Component& c);
  void RetireTree(Entity& entity);
  std::unique_ptr<Entity> Detach(Entity& entity);
  void TearDown(Entity& entity, bool wasActive);
  void DisableTree(Entity& entity);
  // Disable hooks of a whole scene while all of it still exists, before anything is retired.
  void DisableScene(Scene& scene);
  void FinishDestroys();
  void BeginBatch();
  void EndBatch();
  bool Batching() const { return !batches_.empty(); }
  void PlaceRoot(std::unique_ptr<Entity> entity, Scene& scene);

  // Frame stages (world.cpp).
  void RunPendingStarts();
  void RunPhysicsSteps();
  void RunRoutines();
  void ProcessLoads();
  void UnloadScene(Scene& scene);
  Scene& BuildScene(const std::string& name, const SceneSource& source, LoadMode mode);
  void AddService(std::type_index type, std::unique_ptr<WorldService> service);
  template <class Stage>
  void ForEachService(Stage&& stage) {
    // A service made during a stage joins after it, so the order vector never changes mid-loop.
    ++servicePasses_;
    for (WorldService* s : serviceOrder_) {
      const auto start = std::chrono::steady_clock::now();
      stage(*s);
      s->secondsSpent_ +=
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (--servicePasses_ == 0 && !newServices_.empty()) JoinNewServices();
  }
  void JoinNewServices();

  std::map<std::type_index, std::shared_ptr<void>> state_;  // first member: destroyed last
  uint64_t transformClock_ = 0;  // the transforms' change stamps (see Transform)
  std::array<size_t, static_cast<size_t>(Hook::Count)> hookMembers_{};
  Time time_;
  Random random_;
  Log log_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // normal scenes, in load order
  std::unique_ptr<Scene> keepAlive_;
  std::unique_ptr<Scene> templates_;
  std::unique_ptr<Scene> idle_;
  bool paused_ = false, stepOnce_ = false;
  Scene* active_ = nullptr;
  Scene* buildTarget_ = nullptr;
  std::map<std::string, SceneSource> sources_;
  std::vector<LoadRequest> loadRequests_;

  HookList frameList_, lateList_, physicsList_, sceneLoadedList_;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<Component>> startsRunning_;  // kept for the next RunPendingStarts
  std::vector<std::vector<Handle<Component>>>
      batches_;  // handles: a source may destroy what it made
  struct Doomed {
    std::unique_ptr<Entity> entity;
    bool wasActive;
  };
  struct DoomedComponent {
    std::unique_ptr<Component> component;
    bool wasLive;
  };
  std::vector<Doomed> doomed_;
  std::vector<DoomedComponent> doomedComponents_;
  std::vector<Routine> routines_;
  bool tearingDown_ = false;

  std::map<std::type_index, std::unique_ptr<WorldService>> services_;
  std::vector<WorldService*> serviceOrder_;
  std::vector<WorldService*> newServices_;
  int servicePasses_ = 0;
};

}  // namespace Velmora

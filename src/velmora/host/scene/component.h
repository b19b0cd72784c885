#pragma once
// The base of every gameplay component. Override the hooks you need; the world calls only the hooks
// a type overrides. A derived class that declares a hook replaces its base's hook of that kind.
#include <array>
#include <cstdint>
#include <string>

#include "velmora/host/core/hook.h"
#include "velmora/host/core/object.h"
#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

class Entity;
class World;
class Time;
class Log;
class Random;
class Transform;

class Component : public Object {
  VELMORA_OBJECT(Component, void)
  static constexpr TypeCategory kTypeCategory = TypeCategory::Component;
  using HookRoot = Component;

 public:
  Component() = default;
  ~Component() override = default;

  Entity& GetEntity() const { return *entity_; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  const Time& GetTime() const;
  Log& GetLog() const;
  Random& GetRandom() const;

  // The component's own flag; its hooks also need the entity to be active in the hierarchy.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active entity, and its enable hook has run.
  bool IsActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;

  std::string DebugName() const override;

 protected:
  // Hooks. Called only by the host; a fault thrown inside one is logged and the frame goes on.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  // The argument is the other volume's own entity.
  virtual void OnTriggerEnter2D(Entity&) {}
  virtual void OnTriggerStay2D(Entity&) {}
  virtual void OnTriggerExit2D(Entity&) {}
  virtual void OnTriggerEnter3D(Entity&) {}
  virtual void OnTriggerStay3D(Entity&) {}
  virtual void OnTriggerExit3D(Entity&) {}
  virtual void OnCollisionEnter2D(Entity&) {}
  virtual void OnCollisionExit2D(Entity&) {}
  virtual void OnCollisionEnter3D(Entity&) {}
  virtual void OnCollisionExit3D(Entity&) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnSceneLoaded(const std::string& /*sceneName*/) {}
  // Not a hook: the world calls it the moment this component or its entity is destroyed, ahead of
  // the disable hook at the end of the frame, so a service can take it out of its work at once.
  virtual void OnRetired() {}

 private:
  friend class World;
  friend class Entity;
  friend class HookCaller;

  static constexpr int kListCount = 4;  // frame, late frame, physics step, scene loaded

  Entity* entity_ = nullptr;  // the owner; outlives the component
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool pendingStart_ = false;
  std::array<int32_t, kListCount> listIndex_{-1, -1, -1, -1};
};

// Calls the hooks that services (physics, visibility, animation) deliver to one component, under
// the error rule. Only components whose type overrides the hook and that are active and enabled get
// it.
class HookCaller {
 public:
  static void TriggerEnter2D(Component& c, Entity& other);
  static void TriggerStay2D(Component& c, Entity& other);
  static void TriggerExit2D(Component& c, Entity& other);
  static void TriggerEnter3D(Component& c, Entity& other);
  static void TriggerStay3D(Component& c, Entity& other);
  static void TriggerExit3D(Component& c, Entity& other);
  static void CollisionEnter2D(Component& c, Entity& other);
  static void CollisionExit2D(Component& c, Entity& other);
  static void CollisionEnter3D(Component& c, Entity& other);
  static void CollisionExit3D(Component& c, Entity& other);
  static void BecameVisible(Component& c);
  static void BecameInvisible(Component& c);
  // Delivers to every eligible component on the entity, in component order.
  static void ToEntity(Entity& entity, Hook hook, Entity* other = nullptr);
  static bool Wants(const Component& c, Hook hook);
};

}  // namespace Velmora

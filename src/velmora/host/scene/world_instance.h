#pragma once
// The static `_Instance` of a manager, owned by the world: `SoundManager::_Instance` reads and
// writes the instance of the world whose frame or hook is running (World::Current()), so a second
// world in the same process starts with no managers and nothing carries over between tests.
// It reads like the Handle<T> it stands for; with no current world it is missing.
#include <map>
#include <typeindex>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

// One handle per manager type, kept in the world's state.
struct WorldInstances {
  std::map<std::type_index, ObjectId> ids;
};

template <class T>
class WorldInstance {
 public:
  WorldInstance() = default;
  WorldInstance(const WorldInstance&) = delete;
  WorldInstance& operator=(const WorldInstance&) = delete;

  Handle<T> Current() const {
    World* world = World::Current();
    return world ? In(*world) : Handle<T>();
  }
  // The instance of a given world, whichever world is current.
  Handle<T> In(World& world) const {
    auto& ids = world.State<WorldInstances>().ids;
    auto it = ids.find(std::type_index(typeid(T)));
    return it == ids.end() ? Handle<T>() : Handle<T>::FromId(it->second);
  }

  T* TryGet() const { return Current().TryGet(); }
  T& Get() const { return Current().Get(); }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  explicit operator bool() const { return TryGet() != nullptr; }
  operator Handle<T>() const { return Current(); }
  bool operator==(const T* object) const { return TryGet() == object; }

  WorldInstance& operator=(const Handle<T>& handle) {
    Set(handle.Id());
    return *this;
  }
  // The object's own world takes it, whichever world is current.
  WorldInstance& operator=(T& object) {
    object.GetWorld().template State<WorldInstances>().ids[std::type_index(typeid(T))] =
        static_cast<const Object&>(object).Id();
    return *this;
  }
  WorldInstance& operator=(std::nullptr_t) {
    Set(ObjectId{});
    return *this;
  }
  void Reset() { Set(ObjectId{}); }

 private:
  static void Set(ObjectId id) {
    World* world = World::Current();
    if (!world) throw Fault("no world to hold the " + TypeNameOf<T>() + " instance");
    world->State<WorldInstances>().ids[std::type_index(typeid(T))] = id;
  }
};

// A role that a component of an upper layer takes on for its world, named by an interface a lower
// layer declares and calls (where a character's heal number goes, say). Reading a role nobody
// holds throws MissingReference naming `kRoleName`, as reading a missing manager does.
template <class I>
class WorldRole {
 public:
  explicit WorldRole(const char* name) : name_(name) {}
  WorldRole(const WorldRole&) = delete;
  WorldRole& operator=(const WorldRole&) = delete;

  I* TryGet() const {
    World* world = World::Current();
    if (!world) return nullptr;
    auto& ids = world->State<WorldInstances>().ids;
    auto it = ids.find(std::type_index(typeid(I)));
    if (it == ids.end()) return nullptr;
    return dynamic_cast<I*>(ObjectRegistry::Find(it->second));
  }
  I& Get() const {
    I* role = TryGet();
    if (!role) throw MissingReference(name_);
    return *role;
  }
  I* operator->() const { return &Get(); }
  explicit operator bool() const { return TryGet() != nullptr; }

  // `holder` implements I; it holds the role until another takes it or it is destroyed.
  template <class C>
  void Take(C& holder) {
    static_assert(std::is_base_of_v<I, C> && std::is_base_of_v<Object, C>);
    holder.GetWorld().template State<WorldInstances>().ids[std::type_index(typeid(I))] =
        static_cast<const Object&>(holder).Id();
  }

 private:
  const char* name_;
};

}  // namespace Velmora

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
    if (!world) return {};
    auto& ids = world->State<WorldInstances>().ids;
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
  WorldInstance& operator=(T& object) { return *this = Handle<T>(object); }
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

}  // namespace Velmora

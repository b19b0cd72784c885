#include "velmora/core/timing/wait.h"

#include <algorithm>

#include "velmora/core/timing/wait_pool.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/transform.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

World& RunningWorld() {
  World* world = World::Current();
  if (!world) throw Fault("a Wait needs a running world");
  return *world;
}

// The newest free timer of `kind`, taken off the list; the list forgets timers destroyed since
// they went back to it.
WaitTimer* TakeFree(World& world, const void* kind) {
  WaitPool& pool = world.State<WaitPool>();
  std::vector<std::pair<const void*, Handle<WaitTimer>>>& free = pool.free;
  pool.made -= std::erase_if(free, [](const auto& entry) { return !entry.second; });
  const Scene* idle = &world.IdleStore();
  for (auto it = free.rbegin(); it != free.rend(); ++it) {
    if (it->first != kind || it->second->GetEntity().GetScene() != idle) continue;
    WaitTimer& timer = *it->second;
    free.erase(std::next(it).base());
    return &timer;
  }
  return nullptr;
}

}  // namespace

Wait::Wait(float time) : Wait(RunningWorld(), time) {}

Wait::Wait(World& world, float time) : Wait(world, time, nullptr) {}

Wait Wait::Reusing(World& world, float time, const void* kind) { return Wait(world, time, kind); }

Wait::Wait(World& world, float time, const void* kind) {
  if (WaitTimer* timer = TakeFree(world, kind)) {
    // Back from the idle store into the scene being played, whose change discards it.
    Entity& entity = timer->GetEntity();
    world.MoveRoot(entity, world.CreationScene());
    entity.SetName("WaitTimer");
    Transform& transform = entity.GetTransform();
    transform.SetLocalPosition(Vector3{});
    transform.SetLocalRotation(Math::Identity());
    transform.SetLocalScale(Vector3{1, 1, 1});
    _run = Handle<WaitRun>(timer->Begin(time, kind, entity.ComponentCount()));
    entity.SetActive(true);
    return;
  }
  WaitPool& pool = world.State<WaitPool>();
  if (pool.free.capacity() < ++pool.made) {
    // Room for every timer on the list and in the idle store, made with them: going back to
    // them at time-out never allocates.
    pool.free.reserve(pool.made * 2);
    world.IdleStore().ReserveRoots(pool.made * 2);
  }
  Entity& entity = world.CreateEntity("WaitTimer");
  WaitTimer& timer = entity.AddComponent<WaitTimer>();
  _run = Handle<WaitRun>(timer.Begin(time, kind, entity.ComponentCount()));
}

WaitTimer* Wait::Find() const {
  WaitRun* run = _run.TryGet();
  return run && run->timer.IsAlive() ? &run->timer : nullptr;
}

WaitTimer& Wait::Timer() const {
  WaitTimer* timer = Find();
  if (!timer) throw MissingReference("WaitTimer");
  return *timer;
}

Entity& Wait::Object() const {
  WaitTimer& timer = Timer();
  // Marked before the caller can change the entity, so a plain timer is not reused with those
  // changes; a holder with a kind stays reusable.
  timer.HandOutEntity();
  return timer.GetEntity();
}

float Wait::Tang() const {
  const WaitTimer& timer = Timer();
  if (timer._maxTime == 0) return 0;
  // The last tick may overshoot: 0.3 elapsed of 0.25 is 1.2, read as 1.
  return std::clamp(timer._currentTime / timer._maxTime, 0.f, 1.f);
}

}  // namespace Velmora

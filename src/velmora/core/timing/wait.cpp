#include "velmora/core/timing/wait.h"

#include <algorithm>

#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

World& RunningWorld() {
  World* world = World::Current();
  if (!world) throw Fault("a Wait needs a running world");
  return *world;
}

}  // namespace

Wait::Wait(float time) : Wait(RunningWorld(), time) {}

Wait::Wait(World& world, float time) {
  Entity& entity = world.CreateEntity("WaitTimer");
  WaitTimer& timer = entity.AddComponent<WaitTimer>();
  timer._maxTime = time;
  _timer = timer;
  _object = entity;
}

float Wait::Tang() const {
  const WaitTimer& timer = *_timer;
  if (timer._maxTime == 0) return 0;
  return std::clamp(timer._currentTime / timer._maxTime, 0.f, 1.f);
}

}  // namespace Velmora

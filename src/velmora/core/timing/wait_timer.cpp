#include "velmora/core/timing/wait_timer.h"

#include "velmora/core/timing/wait_pool.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void WaitTimer::Describe(TypeBuilder<WaitTimer>& t) {
  t.Field("OnTimeOutEvent", &WaitTimer::OnTimeOutEvent)
      .RunTime("_currentTime", &WaitTimer::_currentTime)
      .Field("_maxTime", &WaitTimer::_maxTime);
}

WaitRun& WaitTimer::Begin(float time, const void* kind, size_t components) {
  _currentTime = 0;
  _maxTime = time;
  _kind = kind;
  _components = components;
  _reusable = true;
  _run.reset();
  return _run.emplace(*this);
}

bool WaitTimer::Reusable() const {
  if (!_reusable) return false;
  const Entity& entity = GetEntity();
  if (entity.Parent() || entity.ChildCount() != 0) return false;
  // A plain timer goes back only as it was made; a holder keeps what its kind added.
  return _kind || entity.ComponentCount() == _components;
}

void WaitTimer::OnFrame() {
  if (_currentTime < _maxTime) {
    _currentTime += GetTime().DeltaTime();
    OnWaitAction.Invoke();
    return;
  }
  // A fault in a time-out listener ends the hook here, so the timer tries again next frame.
  OnTimeOutAction.Invoke();
  OnTimeOutEvent.Invoke();
  _run.reset();
  if (!Reusable()) {
    GetWorld().Destroy(GetEntity());
    return;
  }
  OnWaitAction.Clear();
  OnTimeOutAction.Clear();
  OnTimeOutEvent.RemoveAllListeners();
  // Kept out of the scene while it waits: no find, entity tree or scene file sees it.
  World& world = GetWorld();
  GetEntity().SetActive(false);
  world.MoveRoot(GetEntity(), world.IdleStore());
  world.State<WaitPool>().free.emplace_back(_kind, Handle<WaitTimer>(*this));
}

VELMORA_REGISTER(WaitTimer);

}  // namespace Velmora

#pragma once
// What the three travel handles share: a weak hold on the supporter they added, and play, pause,
// clear and the completion callback. Once the supporter has ended or been cleared the operations
// do nothing and the properties read their last values.
#include "velmora/host/core/handle.h"
#include "velmora/host/events/callback.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

template <class S>
class TravelHandle {
 public:
  void Play() {
    if (S* s = supporter_.TryGet()) s->Play();
  }
  void Pause() {
    if (S* s = supporter_.TryGet()) s->Pause();
  }
  void Clear() {
    if (S* s = supporter_.TryGet()) s->Clear();
  }
  // The supporter's _OnComplete; callers combine their own listener into it. After the end, a
  // spare callback that nothing invokes.
  Callback<>& OnCompleteAction() {
    if (S* s = supporter_.TryGet()) return s->_OnComplete;
    return spare_;
  }
  void SetOnCompleteAction(Callback<> action) { OnCompleteAction() = std::move(action); }

  S* Supporter() const { return supporter_.TryGet(); }
  bool Running() const { return supporter_.TryGet() != nullptr; }

 protected:
  TravelHandle() = default;
  explicit TravelHandle(S& supporter) : supporter_(supporter) {}

  Handle<S> supporter_;
  Callback<> spare_;
};

}  // namespace Velmora

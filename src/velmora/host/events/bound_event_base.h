#pragma once
// The designer side of a bound event: listeners set in scene data, each a target, an operation and
// a static argument. Typed events (BoundEvent<...>) add run-time listeners on top.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/core/object.h"
#include "velmora/host/reflection/argument.h"

namespace Velmora {

struct BoundListener {
  ObjectId target;        // an entity or a component
  std::string operation;  // an operation of the target's type
  Argument argument;      // the static argument, used unless `dynamic`
  bool dynamic = false;   // pass the event's own argument instead
};

class BoundEventBase {
 public:
  virtual ~BoundEventBase() = default;
  // Changing the list while it is being invoked changes a copy: the call in progress goes on with
  // the list it started with.
  std::vector<BoundListener>& Listeners();
  const std::vector<BoundListener>& Listeners() const;
  void AddDesignerListener(BoundListener listener) { Listeners().push_back(std::move(listener)); }
  bool HasDesignerListeners() const { return listeners_ && !listeners_->empty(); }

 protected:
  // Calls every designer listener in order. A listener whose target is gone is skipped; a fault
  // inside one stops the rest and reaches the caller.
  void InvokeDesigner(const Argument* dynamicArgument) const;

 private:
  // Shared with the invocations in progress (and with copies of this event) until changed.
  std::shared_ptr<std::vector<BoundListener>> listeners_;
};

}  // namespace Velmora

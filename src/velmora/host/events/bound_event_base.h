#pragma once
// The designer side of a bound event: listeners set in scene data, each a target, an operation and
// a static argument. Typed events (BoundEvent<...>) add run-time listeners on top.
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
  std::vector<BoundListener>& Listeners() { return listeners_; }
  const std::vector<BoundListener>& Listeners() const { return listeners_; }
  void AddDesignerListener(BoundListener listener) { listeners_.push_back(std::move(listener)); }

 protected:
  // Calls every designer listener in order. A listener whose target is gone is skipped; a fault
  // inside one stops the rest and reaches the caller.
  void InvokeDesigner(const Argument* dynamicArgument) const;

 private:
  std::vector<BoundListener> listeners_;
};

}  // namespace Velmora

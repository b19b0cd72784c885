/*
 * Converts a typed event's argument to an Argument and runs the listeners set in scene data,
 * finding each target by id and its operation by name at the moment of the call. The listener list
 * is copied on write: asking for it mutably splits it from anyone sharing it, and an invocation
 * shares it just by holding the pointer.
 */
#include "velmora/host/events/bound_event.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_info.h"

namespace Velmora {

namespace detail {
Argument ToArgument(bool v) { return Argument::Bool(v); }
Argument ToArgument(int v) { return Argument::Int(v); }
Argument ToArgument(float v) { return Argument::Float(v); }
Argument ToArgument(const std::string& v) { return Argument::String(v); }
Argument ToArgument(const Object& v) { return Argument::ObjectRef(v.Id()); }
}  // namespace detail

// Asking for the mutable list counts as a change, even if the caller only reads. With a use count
// of 2, this event gets its own copy and the other holder keeps the old list.
std::vector<BoundListener>& BoundEventBase::Listeners() {
  if (!listeners_) {
    listeners_ = std::make_shared<std::vector<BoundListener>>();
  } else if (listeners_.use_count() > 1) {
    listeners_ = std::make_shared<std::vector<BoundListener>>(*listeners_);
  }
  return *listeners_;
}

const std::vector<BoundListener>& BoundEventBase::Listeners() const {
  static const std::vector<BoundListener> kNone;
  return listeners_ ? *listeners_ : kNone;
}

void BoundEventBase::InvokeDesigner(const Argument* dynamicArgument) const {
  if (!HasDesignerListeners()) return;
  // Held: a listener may change this event's list, or destroy its owner, while it runs.
  const std::shared_ptr<const std::vector<BoundListener>> listeners = listeners_;
  for (const BoundListener& listener : *listeners) {
    Object* target = ObjectRegistry::Find(listener.target);
    if (!target) continue;
    const OperationInfo* op = target->Type().FindOperation(listener.operation);
    if (!op) {
      throw Fault("\"" + target->Type().name + "\" has no operation \"" + listener.operation +
                  "\"");
    }
    // A dynamic listener falls back to its static argument when the event carries none (a null
    // pointer).
    const Argument& argument =
        listener.dynamic && dynamicArgument ? *dynamicArgument : listener.argument;
    op->invoke(*target, argument);
  }
}

}  // namespace Velmora

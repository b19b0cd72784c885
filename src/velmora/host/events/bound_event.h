#pragma once
// A multicast event whose listener list comes from scene data and can be extended at run time.
// Invoking calls the designer listeners in order, then the run-time ones.
#include <type_traits>

#include "velmora/host/events/bound_event_base.h"
#include "velmora/host/events/callback.h"

namespace Velmora {

namespace detail {
Argument ToArgument(bool v);
Argument ToArgument(int v);
Argument ToArgument(float v);
Argument ToArgument(const std::string& v);
Argument ToArgument(const Object& v);
}  // namespace detail

template <class... Args>
class BoundEvent : public BoundEventBase {
  static_assert(sizeof...(Args) <= 1, "bound events carry at most one argument");

 public:
  void Invoke(Args... args) const {
    if constexpr (sizeof...(Args) == 0) {
      InvokeDesigner(nullptr);
    } else if (HasDesignerListeners()) {
      const Argument dynamicArgument = detail::ToArgument(args...);
      InvokeDesigner(&dynamicArgument);
    }
    runtime_.Invoke(args...);
  }

  template <class T, class C>
  void AddListener(T* object, void (C::*operation)(Args...)) {
    runtime_.Add(object, operation);
  }
  void AddListener(typename Callback<Args...>::Function function, const Object* owner = nullptr,
                   const void* key = nullptr) {
    runtime_.Add(std::move(function), owner, key);
  }
  template <class T, class C>
  void RemoveListener(T* object, void (C::*operation)(Args...)) {
    runtime_.Remove(object, operation);
  }
  // Drops the run-time listeners; the designer's listeners stay.
  void RemoveAllListeners() { runtime_.Clear(); }
  size_t RuntimeListenerCount() const { return runtime_.Count(); }

 private:
  Callback<Args...> runtime_;
};

}  // namespace Velmora

#pragma once
// The one exception base of the error rule: a missing reference, an index out of range, invalid
// input and the like throw a Fault; the host catches it at every dispatch point, logs one line and
// carries on.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace Velmora {

class Fault : public std::runtime_error {
 public:
  explicit Fault(const std::string& message) : std::runtime_error(message) {}
};

// Read through a handle whose object is gone (or was never set).
class MissingReference : public Fault {
 public:
  explicit MissingReference(const std::string& what) : Fault("missing reference: " + what) {}
};

class IndexOutOfRange : public Fault {
 public:
  IndexOutOfRange(long long index, long long size)
      : Fault("index " + std::to_string(index) + " out of range (size " + std::to_string(size) +
              ")") {}
};

// Bounds-checked element access that raises the error rule instead of undefined behaviour.
template <class Container>
auto& At(Container& c, long long index) {
  if (index < 0 || index >= static_cast<long long>(c.size())) {
    throw IndexOutOfRange(index, static_cast<long long>(c.size()));
  }
  return c[static_cast<size_t>(index)];
}

// Walks a designer-set list so that a bad entry does not stop the entries after it: each entry runs
// under the error rule, and the first fault, naming its entry ("_List[2]: missing reference: ..."),
// is kept for the caller to raise once the walk and the work after it are done. The caller's hook
// then logs it as any fault, once.
class EntryFaults {
 public:
  template <class F>
  void Run(const char* list, size_t index, F&& entry) {
    Run(std::string(list) + "[" + std::to_string(index) + "]", std::forward<F>(entry));
  }
  // An entry named by itself: one of a fixed set of fields walked in turn.
  template <class F>
  void Run(const std::string& place, F&& entry) {
    try {
      entry();
    } catch (const Fault& fault) {
      if (first_.empty()) first_ = place + ": " + fault.what();
    }
  }
  bool Any() const { return !first_.empty(); }
  // Raises the first fault kept, if there was one.
  void Raise() const {
    if (!first_.empty()) throw Fault(first_);
  }

 private:
  std::string first_;
};

}  // namespace Velmora

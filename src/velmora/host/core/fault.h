#pragma once
// The one exception base of the error rule: a missing reference, an index out of range, invalid
// input and the like throw a Fault; the host catches it at every dispatch point, logs one line and
// carries on.
#include <stdexcept>
#include <string>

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

}  // namespace Velmora

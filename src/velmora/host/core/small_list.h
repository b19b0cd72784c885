#pragma once
// A list that keeps its first N items in place and only the rest on the heap: for the short lists
// a frame builds (the handlers of one hook on one entity), so building them allocates nothing.
//
//   SmallList<Handle<Component>, 16> targets;
//   targets.push_back(Handle<Component>(c));
#include <array>
#include <cstddef>
#include <vector>

namespace Velmora {

template <class T, size_t N>
class SmallList {
 public:
  void push_back(const T& value) {
    if (size_ < N) {
      inline_[size_] = value;
    } else {
      more_.push_back(value);
    }
    ++size_;
  }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](size_t i) const { return i < N ? inline_[i] : more_[i - N]; }

 private:
  std::array<T, N> inline_{};
  std::vector<T> more_;
  size_t size_ = 0;
};

}  // namespace Velmora

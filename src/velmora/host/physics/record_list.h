#pragma once
// The records a physics backend keeps for its bodies and volumes: owned, each knowing its index,
// so removal is a swap with the last one. Shared by the 2D and 3D backends.
#include <memory>
#include <utility>
#include <vector>

namespace Velmora::detail {

// T has a `size_t index` member, kept equal to its place in the list.
template <class T>
class RecordList {
 public:
  T& Add(std::unique_ptr<T> record) {
    record->index = items_.size();
    items_.push_back(std::move(record));
    return *items_.back();
  }
  // Frees the record; the last one takes its place.
  void Remove(T* record) {
    const size_t i = record->index;
    if (i + 1 != items_.size()) {
      std::swap(items_[i], items_.back());
      items_[i]->index = i;
    }
    items_.pop_back();
  }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* operator[](size_t i) const { return items_[i].get(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace Velmora::detail

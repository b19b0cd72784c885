#pragma once
// The components that get one kind of per-frame hook. Removal leaves a hole that is compacted after
// the current pass, so a pass is never disturbed and the order stays the order of arrival.
#include <cstdint>
#include <vector>

namespace Velmora {

class Component;

class HookList {
 public:
  // `slot` is where the component keeps its index in this list.
  void Add(Component* c, int32_t& slot) {
    slot = static_cast<int32_t>(items_.size());
    items_.push_back({c, &slot});
  }
  void Remove(int32_t& slot) {
    if (slot < 0) return;
    items_[static_cast<size_t>(slot)] = {nullptr, nullptr};
    slot = -1;
    holes_ = true;
    if (passes_ == 0) Compact();
  }

  // Calls `f` on every component present when the pass began (holes skipped).
  template <class F>
  void ForEach(F&& f) {
    ++passes_;
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = items_[i].component;
      if (c) f(*c);
    }
    if (--passes_ == 0 && holes_) Compact();
  }

  size_t Size() const { return items_.size(); }

 private:
  struct Item {
    Component* component;
    int32_t* slot;
  };

  void Compact() {
    size_t out = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!items_[i].component) continue;
      items_[out] = items_[i];
      *items_[out].slot = static_cast<int32_t>(out);
      ++out;
    }
    items_.resize(out);
    holes_ = false;
  }

  std::vector<Item> items_;
  int passes_ = 0;
  bool holes_ = false;
};

}  // namespace Velmora

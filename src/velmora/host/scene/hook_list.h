#pragma once
// The components that get one kind of per-frame hook. Removal leaves a hole, compacted before the
// next pass; components added during a pass wait beside the list until it ends. So a pass never
// sees its storage move, mass removal stays linear, and the order stays the order of arrival.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Velmora {

class Component;

class HookList {
 public:
  // Room for the components a busy frame switches on during a pass.
  HookList() { waiting_.reserve(64); }

  // `slot` is where the component keeps its index in this list.
  void Add(Component* c, int32_t& slot) {
    if (passes_ > 0) {
      slot = kWaiting;
      waiting_.push_back({c, &slot});
      return;
    }
    Append(c, slot);
  }
  void Remove(int32_t& slot) {
    if (slot == kWaiting) {
      waiting_.erase(std::find_if(waiting_.begin(), waiting_.end(),
                                  [&](const Waiting& w) { return w.slot == &slot; }));
    } else if (slot >= 0) {
      items_[static_cast<size_t>(slot)] = nullptr;
      slots_[static_cast<size_t>(slot)] = nullptr;
      holes_ = true;
    }
    slot = -1;
  }

  // Calls `f` on every component present when the pass began (holes skipped).
  template <class F>
  void ForEach(F&& f) {
    if (holes_ && passes_ == 0) Compact();
    ++passes_;
    Component* const* items = items_.data();  // stable: nothing is appended during a pass
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
      if (Component* c = items[i]) f(*c);
    }
    if (--passes_ == 0 && !waiting_.empty()) {
      for (const Waiting& w : waiting_) Append(w.component, *w.slot);
      waiting_.clear();
    }
  }

  size_t Size() const { return items_.size() + waiting_.size(); }

 private:
  static constexpr int32_t kWaiting = -2;
  struct Waiting {
    Component* component;
    int32_t* slot;
  };

  void Append(Component* c, int32_t& slot) {
    slot = static_cast<int32_t>(items_.size());
    items_.push_back(c);
    slots_.push_back(&slot);
  }

  void Compact() {
    size_t out = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!items_[i]) continue;
      items_[out] = items_[i];
      slots_[out] = slots_[i];
      *slots_[out] = static_cast<int32_t>(out);
      ++out;
    }
    items_.resize(out);
    slots_.resize(out);
    holes_ = false;
  }

  // Two arrays: the pass reads only the dense component pointers.
  std::vector<Component*> items_;
  std::vector<int32_t*> slots_;
  std::vector<Waiting> waiting_;
  int passes_ = 0;
  bool holes_ = false;
};

}  // namespace Velmora

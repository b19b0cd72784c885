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
    if (--passes_ == 0) {
      MakeRoom();
      for (const Waiting& w : waiting_) Append(w.component, *w.slot);
      waiting_.clear();
    }
  }

  size_t Size() const { return items_.size() + waiting_.size(); }

  // Counts the created components that may join (`change` is +1 or -1) and keeps room for all of
  // them, growing by doubling: switching pooled objects on then never grows the list, only making
  // new ones does. During a pass the room is made when it ends (the pass reads the storage).
  void NoteMembers(int change) {
    if (change < 0) {
      members_ -= std::min<size_t>(members_, static_cast<size_t>(-change));
      return;
    }
    members_ += static_cast<size_t>(change);
    if (passes_ == 0) MakeRoom();
  }

 private:
  static constexpr int32_t kWaiting = -2;
  static constexpr size_t kLeastRoom = 16;
  struct Waiting {
    Component* component;
    int32_t* slot;
  };

  void Append(Component* c, int32_t& slot) {
    // Holes are closed up before the storage would grow for them: a fight that switches pooled
    // objects off and on between two passes then stays within the room its peak needed. Closing
    // up keeps the order, so the pass order is the same as compacting at the next pass.
    if (holes_ && items_.size() == items_.capacity()) Compact();
    slot = static_cast<int32_t>(items_.size());
    items_.push_back(c);
    slots_.push_back(&slot);
  }

  void MakeRoom() {
    if (members_ <= items_.capacity()) return;
    const size_t room = std::max<size_t>({members_, 2 * items_.capacity(), kLeastRoom});
    items_.reserve(room);
    slots_.reserve(room);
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
  size_t members_ = 0;
  int passes_ = 0;
  bool holes_ = false;
};

}  // namespace Velmora

#pragma once
// A multicast callable value: listeners combine and are removed by identity, duplicates allowed,
// and an empty callback invokes nothing. A listener bound to an object is skipped once that object
// is gone, so a callback that outlives its listener never touches freed memory.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "velmora/host/core/object.h"

namespace Velmora {

template <class... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  // Member operation on an object: its identity is (object, operation), so Remove finds it again.
  template <class T, class C>
  void Add(T* object, void (C::*operation)(Args...)) {
    C* self = object;
    Entry e = MakeEntry(object, self, operation);
    e.function = [self, operation](Args... args) { (self->*operation)(args...); };
    Append(std::move(e));
  }
  template <class T, class C>
  void Remove(T* object, void (C::*operation)(Args...)) {
    RemoveMatching(MakeEntry(object, static_cast<C*>(object), operation));
  }

  // A closure owned by `owner` (skipped once the owner is gone) and identified by `key` for
  // removal.
  void Add(Function function, const Object* owner = nullptr, const void* key = nullptr) {
    Entry e;
    if (owner) {
      e.owner = owner->Id();
      e.owned = true;
    }
    e.object = key;
    e.function = std::move(function);
    Append(std::move(e));
  }
  void RemoveKey(const void* key) {
    Entry e;
    e.object = key;
    RemoveMatching(e);
  }

  // Combining: every listener of `other` is appended.
  Callback& operator+=(const Callback& other) {
    if (!other.entries_) return *this;
    auto next = Copy();
    next->insert(next->end(), other.entries_->begin(), other.entries_->end());
    entries_ = std::move(next);
    return *this;
  }

  void Invoke(Args... args) const {
    // Listeners added or removed during the call take effect from the next call.
    std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& e : *snapshot) {
      if (e.owned && !ObjectRegistry::Find(e.owner)) continue;
      e.function(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  bool Empty() const { return !entries_ || entries_->empty(); }
  size_t Count() const { return entries_ ? entries_->size() : 0; }
  // Keeps the list's storage when no call is reading it, for callbacks filled again and again.
  void Clear() {
    if (entries_.use_count() == 1) {
      entries_->clear();
    } else {
      entries_.reset();
    }
  }

 private:
  struct Entry {
    ObjectId owner;
    bool owned = false;
    const void* object = nullptr;
    unsigned char operation[sizeof(void(Object::*)())] = {};
    Function function;
  };

  template <class T, class C>
  static Entry MakeEntry(T* object, C* self, void (C::*operation)(Args...)) {
    Entry e;
    if constexpr (std::is_base_of_v<Object, T>) {
      e.owner = static_cast<const Object*>(object)->Id();
      e.owned = true;
    }
    e.object = self;
    static_assert(sizeof(operation) <= sizeof(e.operation));
    std::memcpy(e.operation, &operation, sizeof(operation));
    return e;
  }

  static bool SameIdentity(const Entry& a, const Entry& b) {
    return a.object == b.object && std::memcmp(a.operation, b.operation, sizeof(a.operation)) == 0;
  }

  std::shared_ptr<std::vector<Entry>> Copy() const {
    return entries_ ? std::make_shared<std::vector<Entry>>(*entries_)
                    : std::make_shared<std::vector<Entry>>();
  }

  void Append(Entry e) {
    // In place when nothing else shares the list (no call is reading it, no copy holds it).
    if (entries_.use_count() == 1) {
      entries_->push_back(std::move(e));
      return;
    }
    auto next = Copy();
    next->push_back(std::move(e));
    entries_ = std::move(next);
  }

  // Like a multicast delegate: removes the last listener with that identity.
  void RemoveMatching(const Entry& probe) {
    if (!entries_) return;
    auto it = std::find_if(entries_->rbegin(), entries_->rend(),
                           [&](const Entry& e) { return SameIdentity(e, probe); });
    if (it == entries_->rend()) return;
    auto next = Copy();
    next->erase(next->begin() + (entries_->rend() - it - 1));
    entries_ = std::move(next);
  }

  std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace Velmora

#pragma once
// Weak, generation-checked references. Reading through a missing handle throws MissingReference,
// which the host turns into one fault line; testing a handle (`if (h)`) never throws.
#include <string>
#include <string_view>
#include <type_traits>

#include "velmora/host/core/fault.h"
#include "velmora/host/core/object.h"
#include "velmora/host/core/type_name.h"

namespace Velmora {

template <class T>
class Handle {
  // Checked where a handle is read, not here: a class may hold handles to a type it only declares.

 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
  Handle(T& object) : id_(static_cast<const Object&>(object).Id()) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : id_(other.Id()) {}

  // A handle from a raw id: kept only when the object is alive and is a T.
  static Handle FromId(ObjectId id) {
    Handle h;
    if (dynamic_cast<T*>(ObjectRegistry::Find(id))) h.id_ = id;
    return h;
  }

  T* TryGet() const {
    static_assert(std::is_base_of_v<Object, T>, "handles refer to entities, components and assets");
    return static_cast<T*>(static_cast<Object*>(ObjectRegistry::Find(id_)));
  }
  T& Get() const {
    T* object = TryGet();
    if (!object) throw MissingReference(std::string(TypeNameOf<T>()));
    return *object;
  }
  // As Get, with the fault naming the field that holds the handle ("Entity in _Walls[2]"): where
  // a component reads a designer reference, the designer sees which one is missing.
  T& Required(std::string_view field) const {
    T* object = TryGet();
    if (!object) throw MissingReference(std::string(TypeNameOf<T>()) + " in " + std::string(field));
    return *object;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }

  explicit operator bool() const { return TryGet() != nullptr; }
  bool IsSet() const { return !id_.IsNone(); }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  bool operator==(const Handle& other) const { return id_ == other.id_; }
  bool operator==(const T* object) const { return TryGet() == object; }

 private:
  ObjectId id_;
};

}  // namespace Velmora

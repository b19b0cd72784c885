#pragma once
// Declaring a reflected type:
//
//   class Health : public Component {
//     VELMORA_OBJECT(Health, Component)
//    public:
//     float _MaxHealth = 100;
//     float _tang = 0;
//     void Heal(float amount);
//     static void Describe(TypeBuilder<Health>& t) {
//       t.Field("_MaxHealth", &Health::_MaxHealth).RunTime("_tang", &Health::_tang);
//       t.Operation("Heal", &Health::Heal);
//     }
//   };
//   VELMORA_REGISTER(Health);   // in the .cpp, so scene files can name the type
//
// Plain saved records use VELMORA_RECORD(Name) and the same Describe.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "velmora/host/core/fault.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/core/hook.h"
#include "velmora/host/core/type_name.h"
#include "velmora/host/events/bound_event_base.h"
#include "velmora/host/math/types.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_info.h"

namespace Velmora {

class Entity;
class DataAsset;

template <class T>
class TypeBuilder;

template <class T>
const TypeInfo& TypeOf();

template <class V>
const ValueType* ValueTypeOf();

namespace detail {

// Both pointers must refer to a real V; nothing checks it at run time.
template <class V>
void AssignValue(void* dst, const void* src) {
  *static_cast<V*>(dst) = *static_cast<const V*>(src);
}

// Fills in the parts that nearly all value types share. Enums, references, lists and records start
// from this and add their own functions.
template <class V>
ValueType MakeScalar(ValueKind kind, std::string name) {
  ValueType t;
  t.kind = kind;
  t.name = std::move(name);
  t.assign = &AssignValue<V>;
  return t;
}

// SelfType has to name the class itself. A subclass without its own macro inherits its base's
// SelfType and so fails the test.
template <class T>
concept Described = requires {
  typename T::SelfType;
}
&&std::is_same_v<typename T::SelfType, T>;

template <class V>
struct ValueTraits;  // unsupported field types fail here

template <>
struct ValueTraits<bool> {
  static ValueType Make() { return MakeScalar<bool>(ValueKind::Bool, "bool"); }
};
template <>
struct ValueTraits<int> {
  static ValueType Make() { return MakeScalar<int>(ValueKind::Int, "int"); }
};
template <>
struct ValueTraits<float> {
  static ValueType Make() { return MakeScalar<float>(ValueKind::Float, "float"); }
};
template <>
struct ValueTraits<double> {
  static ValueType Make() { return MakeScalar<double>(ValueKind::Double, "double"); }
};
template <>
struct ValueTraits<std::string> {
  static ValueType Make() { return MakeScalar<std::string>(ValueKind::String, "string"); }
};
template <>
struct ValueTraits<glm::vec2> {
  static ValueType Make() { return MakeScalar<glm::vec2>(ValueKind::Vector2, "Vector2"); }
};
template <>
struct ValueTraits<glm::vec3> {
  static ValueType Make() { return MakeScalar<glm::vec3>(ValueKind::Vector3, "Vector3"); }
};
template <>
struct ValueTraits<glm::vec4> {
  static ValueType Make() { return MakeScalar<glm::vec4>(ValueKind::Vector4, "Vector4"); }
};
template <>
struct ValueTraits<glm::quat> {
  static ValueType Make() { return MakeScalar<glm::quat>(ValueKind::Quaternion, "Quaternion"); }
};
template <>
struct ValueTraits<Color> {
  static ValueType Make() { return MakeScalar<Color>(ValueKind::Color, "Color"); }
};

// Values travel as int64_t whatever the enum's underlying type is. The setter casts without
// checking that the number is a declared enumerator.
template <class E>
requires std::is_enum_v<E>
struct ValueTraits<E> {
  static ValueType Make() {
    ValueType t = MakeScalar<E>(ValueKind::Enum, TypeNameOf<E>());
    t.getEnum = [](const void* v) { return static_cast<int64_t>(*static_cast<const E*>(v)); };
    t.setEnum = [](void* v, int64_t n) { *static_cast<E*>(v) = static_cast<E>(n); };
    // Looked up on each call rather than stored, because the names are registered during static
    // initialisation, possibly after this description is built.
    t.enumNames = [] { return EnumNameRegistry::Find(typeid(E)); };
    return t;
  }
};

template <class T>
struct ValueTraits<Handle<T>> {
  static ValueType Make() {
    constexpr bool isEntity = std::is_same_v<T, Entity>;
    ValueType t = MakeScalar<Handle<T>>(isEntity ? ValueKind::EntityRef : ValueKind::ComponentRef,
                                        "Handle<" + TypeNameOf<T>() + ">");
    t.getRef = [](const void* v) { return static_cast<const Handle<T>*>(v)->Id(); };
    // An empty id clears the handle and counts as success. For other ids the handle is overwritten
    // first, so a false result means the old reference is already gone.
    t.setRef = [](void* v, ObjectId id) {
      auto& h = *static_cast<Handle<T>*>(v);
      if (id.IsNone()) {
        h.Reset();
        return true;
      }
      h = Handle<T>::FromId(id);
      return h.IsSet();
    };
    t.refTargetName = TypeNameOf<T>();
    return t;
  }
};

// Assets cross the interface as DataAsset pointers and are cast back to T when stored.
template <class T>
struct ValueTraits<std::shared_ptr<T>> {
  static ValueType Make() {
    ValueType t =
        MakeScalar<std::shared_ptr<T>>(ValueKind::AssetRef, "Asset<" + TypeNameOf<T>() + ">");
    t.getAsset = [](const void* v) -> std::shared_ptr<DataAsset> {
      return *static_cast<const std::shared_ptr<T>*>(v);
    };
    t.setAsset = [](void* v, std::shared_ptr<DataAsset> asset) {
      auto& p = *static_cast<std::shared_ptr<T>*>(v);
      if (!asset) {
        p.reset();
        return true;
      }
      auto typed = std::dynamic_pointer_cast<T>(asset);
      // An asset of the wrong type is refused and the field keeps its old value.
      if (!typed) return false;
      p = std::move(typed);
      return true;
    };
    t.refTargetName = TypeNameOf<T>();
    return t;
  }
};

template <class E>
struct ValueTraits<std::vector<E>> {
  // The at function hands out the address of an element, and the packed bits of std::vector<bool>
  // have none.
  static_assert(!std::is_same_v<E, bool>,
                "use std::vector<char> or a record, not std::vector<bool>");
  static ValueType Make() {
    ValueType t =
        MakeScalar<std::vector<E>>(ValueKind::List, "List<" + ValueTypeOf<E>()->name + ">");
    t.size = [](const void* v) { return static_cast<const std::vector<E>*>(v)->size(); };
    t.resize = [](void* v, size_t n) { static_cast<std::vector<E>*>(v)->resize(n); };
    // The index isn't checked, and the address holds only until the vector is resized.
    t.at = [](void* v, size_t i) -> void* { return &(*static_cast<std::vector<E>*>(v))[i]; };
    // Stores the function, not its result, so the element description is fetched on demand.
    t.element = &ValueTypeOf<E>;
    return t;
  }
};

// Objects and events are left out: objects are held through handles or shared pointers, and events
// have their own traits below.
template <class R>
requires(Described<R> && !std::is_base_of_v<Object, R> &&
         !std::is_base_of_v<BoundEventBase, R>) struct ValueTraits<R> {
  static ValueType Make() {
    ValueType t = MakeScalar<R>(ValueKind::Record, R::TypeName());
    // Keeps the address of TypeOf instead of calling it. A record holding a list of itself would
    // otherwise re-enter its own static initialisation.
    t.record = &TypeOf<R>;
    return t;
  }
};

// Doesn't go through MakeScalar, so an event gets no assign function; access goes through its
// BoundEventBase pointer.
template <class B>
requires std::is_base_of_v<BoundEventBase, B>
struct ValueTraits<B> {
  static ValueType Make() {
    ValueType t;
    t.kind = ValueKind::Event;
    t.name = "BoundEvent";
    t.event = [](void* v) -> BoundEventBase* { return static_cast<B*>(v); };
    return t;
  }
};

// Operation arguments: what an operation parameter type maps to, and how to read it from an
// Argument.
template <class A>
struct ArgTraits;

// Get doesn't look at the argument's kind, here or in the traits below for int, float and string.
// The caller has to match the kind recorded with the operation.
template <>
struct ArgTraits<bool> {
  static constexpr ArgumentKind kind = ArgumentKind::Bool;
  static bool Get(const Argument& a) { return a.boolValue; }
};
template <>
struct ArgTraits<int> {
  static constexpr ArgumentKind kind = ArgumentKind::Int;
  static int Get(const Argument& a) { return a.intValue; }
};
template <>
struct ArgTraits<float> {
  static constexpr ArgumentKind kind = ArgumentKind::Float;
  static float Get(const Argument& a) { return a.floatValue; }
};
template <>
struct ArgTraits<std::string> {
  static constexpr ArgumentKind kind = ArgumentKind::String;
  static const std::string& Get(const Argument& a) { return a.stringValue; }
};
// A const reference parameter is read like a plain string, and since Get returns a reference, no
// copy is made on the way.
template <>
struct ArgTraits<const std::string&> : ArgTraits<std::string> {};

template <class T>
requires std::is_base_of_v<Object, T>
struct ArgTraits<T&> {
  static constexpr ArgumentKind kind = ArgumentKind::Object;
  static T& Get(const Argument& a) {
    // An id that finds nothing and an object of another type both end as null, and so both throw
    // MissingReference.
    T* object = dynamic_cast<T*>(ObjectRegistry::Find(a.object));
    if (!object) throw MissingReference(TypeNameOf<T>());
    return *object;
  }
};

template <class T>
struct ArgTraits<std::shared_ptr<T>> {
  static constexpr ArgumentKind kind = ArgumentKind::Asset;
  static std::shared_ptr<T> Get(const Argument& a) {
    auto typed = std::dynamic_pointer_cast<T>(a.asset);
    // An empty argument fails the cast as well, so an operation taking an asset is never called
    // with null.
    if (!typed) throw MissingReference(TypeNameOf<T>());
    return typed;
  }
};

// Field accessors cast their void pointer straight to T*, so an Object pointer must be converted
// here first; with several bases the two addresses can differ.
template <class T>
void* FromObject(Object* object) {
  return static_cast<T*>(object);
}

// Builds the description in a fixed order: name and base, creation functions, hooks and category,
// and finally the class's own Describe.
template <class T>
TypeInfo* BuildType() {
  auto* info = new TypeInfo;  // lives for the whole process, like the type itself
  info->name = T::TypeName();
  using Base = typename T::ReflectBase;
  // Calling TypeOf here finishes the base's description before this one continues. Records have a
  // void base and skip it.
  if constexpr (!std::is_void_v<Base>) info->base = &TypeOf<Base>();
  if constexpr (std::is_base_of_v<Object, T>) {
    info->fromObject = &FromObject<T>;
    // Abstract types, and those without a default constructor, get no createObject function.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info->createObject = [] { return std::unique_ptr<Object>(new T()); };
    }
  } else {
    info->category = TypeCategory::Record;
    info->createRecord = []() -> void* { return new T(); };
    info->destroyRecord = [](void* r) { delete static_cast<T*>(r); };
  }
  if constexpr (requires { typename T::HookRoot; }) info->hookMask = HookProbe::MaskOf<T>();
  // Comes after the record branch so that a category declared by the type replaces the one set
  // there.
  if constexpr (requires { T::kTypeCategory; }) info->category = T::kTypeCategory;
  if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
    // Requires exactly TypeBuilder<T>&. A Describe inherited from the base takes the base's
    // builder and isn't run for T; the inherited fields stay in the base's own TypeInfo.
    if constexpr (std::is_same_v<decltype(&T::Describe), void (*)(TypeBuilder<T>&)>) {
      TypeBuilder<T> builder(*info);
      T::Describe(builder);
    }
  }
  return info;
}

}  // namespace detail

// The function-local static makes the build run once, on first use, and gives every caller the
// same object, so the address can identify the type.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo* info = detail::BuildType<T>();
  return *info;
}

// One description per value type: all float fields share a pointer, which stays valid until static
// destruction.
template <class V>
const ValueType* ValueTypeOf() {
  static const ValueType type = detail::ValueTraits<V>::Make();
  return &type;
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A designer field: loaded from scene data and copied with templates.
  template <class C, class M>
  TypeBuilder& Field(std::string name, M C::*member) {
    return Add(std::move(name), member, true);
  }
  // A run-time field: seen by the state hash and the inspector; never loaded from scenes, copied
  // with templates or written to save files.
  template <class C, class M>
  TypeBuilder& RunTime(std::string name, M C::*member) {
    return Add(std::move(name), member, false);
  }

  // For value-reference records: see ShortForm.
  TypeBuilder& Short(std::string mode, int64_t constantMode, std::string constant,
                     int64_t assetMode, std::string asset) {
    info_.shortForm =
        ShortForm{std::move(mode), constantMode, std::move(constant), assetMode, std::move(asset)};
    return *this;
  }

  // What the component needs in its scene to play as it should (see SceneNeed): a component of
  // the registered type `type` (a manager it reaches through `_Instance`), or an entity named
  // `name`. `why` says what it does with it, as the reference and the design warnings show it.
  TypeBuilder& Needs(std::string type, std::string why) {
    info_.needs.push_back({SceneNeed::Kind::Component, std::move(type), std::move(why)});
    return *this;
  }
  TypeBuilder& NeedsEntityNamed(std::string name, std::string why) {
    info_.needs.push_back({SceneNeed::Kind::EntityNamed, std::move(name), std::move(why)});
    return *this;
  }
  // A manager whose first instance survives scene loads: a scene may use the one an earlier scene
  // made, such as the game's first scene.
  TypeBuilder& KeptAcrossScenes() {
    info_.keptAcrossScenes = true;
    return *this;
  }

  // The method may belong to a base of T. The stored function casts the Object to T without a
  // check, so it must be called on an object of that type.
  template <class C>
  TypeBuilder& Operation(std::string name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    info_.operations.push_back(
        {std::move(name), ArgumentKind::None,
         [fn](Object& self, const Argument&) { (static_cast<T&>(self).*fn)(); }});
    return *this;
  }
  // The parameter type picks the traits, which give both the recorded kind and the conversion: a
  // method taking float is stored with ArgumentKind::Float and receives floatValue. Unsupported
  // parameter types fail to compile.
  template <class C, class A>
  TypeBuilder& Operation(std::string name, void (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Traits = detail::ArgTraits<A>;
    info_.operations.push_back(
        {std::move(name), Traits::kind,
         [fn](Object& self, const Argument& a) { (static_cast<T&>(self).*fn)(Traits::Get(a)); }});
    return *this;
  }

 private:
  // Stores a function that turns an object's address into the field's address. It expects a
  // pointer to T even when the member is declared in a base, and fields keep the order in which
  // they were added.
  template <class C, class M>
  TypeBuilder& Add(std::string name, M C::*member, bool designer) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    info_.fields.push_back(
        {std::move(name), ValueTypeOf<M>(), designer,
         [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
    return *this;
  }

  TypeInfo& info_;
};

// Inside the class body of every entity, component and asset type.
#define VELMORA_OBJECT(Class, Base)                          \
 public:                                                     \
  using ReflectBase [[maybe_unused]] = Base;                 \
  using SelfType [[maybe_unused]] = Class;                   \
  static constexpr const char* TypeName() { return #Class; } \
  friend struct ::Velmora::HookProbe;                        \
  const ::Velmora::TypeInfo& Type() const override { return ::Velmora::TypeOf<Class>(); }

// Inside the body of a plain record that is saved or nested in components.
#define VELMORA_RECORD(Class)              \
 public:                                   \
  using ReflectBase = void;                \
  using SelfType [[maybe_unused]] = Class; \
  static constexpr const char* TypeName() { return #Class; }

}  // namespace Velmora

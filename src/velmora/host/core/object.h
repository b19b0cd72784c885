#pragma once
// Every entity, component and data asset is an Object with a generation-checked id. Handles keep
// ids, never pointers, so a destroyed object reads as missing from the moment it is destroyed.
#include <cstdint>
#include <string>

namespace Velmora {

struct TypeInfo;

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 means "none"

  bool IsNone() const { return generation == 0; }
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The id this object was born with; it stays the same after the object is retired.
  ObjectId Id() const { return id_; }
  // False once the object was destroyed (even while its memory still waits for the end of the
  // frame).
  bool IsAlive() const;

  virtual const TypeInfo& Type() const = 0;
  // A short human-readable name used in fault lines ("Health on Hero/Sword").
  virtual std::string DebugName() const;

 protected:
  friend class World;
  // Makes every handle to this object read as missing from now on.
  void Retire();

 private:
  ObjectId id_;
};

// The process-wide table behind ObjectIds. One game thread; no locking.
class ObjectRegistry {
 public:
  static Object* Find(ObjectId id);
  static size_t LiveCount();
  // How many objects have been made so far (never goes down).
  static size_t MadeCount();

 private:
  friend class Object;
  static ObjectId Register(Object* object);
  static void Release(ObjectId id);
};

}  // namespace Velmora

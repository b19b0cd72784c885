#include "velmora/host/core/object.h"

#include <vector>

#include "velmora/host/reflection/type_info.h"

namespace Velmora {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so {0,0} and {0,n} are always none
  std::vector<uint32_t> free;
  size_t live = 0;
  size_t made = 0;
};

// Never destroyed: objects held by other statics (assets, resources) may be freed after it would
// be.
Table& table() {
  static Table* t = new Table;
  return *t;
}

}  // namespace

Object* ObjectRegistry::Find(ObjectId id) {
  auto& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return table().live; }

size_t ObjectRegistry::MadeCount() { return table().made; }

ObjectId ObjectRegistry::Register(Object* object) {
  auto& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
    // Every slot may be free at once: room for that is made here, with the slots, so releasing
    // objects (a frame that destroys many) never allocates.
    if (t.free.capacity() < t.slots.capacity()) t.free.reserve(t.slots.capacity());
  }
  t.slots[index].object = object;
  ++t.live;
  ++t.made;
  return ObjectId{index, t.slots[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
  auto& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& slot = t.slots[id.index];
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  t.free.push_back(id.index);
  --t.live;
}

Object::Object() : id_(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Release(id_); }

bool Object::IsAlive() const { return ObjectRegistry::Find(id_) == this; }

void Object::Retire() { ObjectRegistry::Release(id_); }

std::string Object::DebugName() const { return Type().name; }

}  // namespace Velmora

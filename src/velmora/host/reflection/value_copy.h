#pragma once
// Copies a reflected value, remapping references that point inside the copied tree.
#include <unordered_map>

#include "velmora/host/reflection/type_info.h"

namespace Velmora {

class CopyContext {
 public:
  void Map(ObjectId from, ObjectId to) { remap_[Key(from)] = to; }
  // References to objects outside the copied tree stay as they are.
  ObjectId Resolve(ObjectId id) const {
    auto it = remap_.find(Key(id));
    return it == remap_.end() ? id : it->second;
  }

 private:
  static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
  std::unordered_map<uint64_t, ObjectId> remap_;
};

// Copies `src` into `dst` (both of `type`). Records copy their designer fields; bound events copy
// their designer listeners (run-time listeners are never copied).
void CopyValue(const ValueType& type, void* dst, const void* src, const CopyContext& context);

}  // namespace Velmora

/*
 * Folds the state of a world into one 64-bit number. StateHash visits the entities, feeds their
 * own values and then their components' fields to a Hasher, and ends with the random source.
 * HashValue picks the treatment by the kind of a field and calls itself for records and lists.
 * Order counts throughout: the same values fed in another order give another hash.
 */
#include "velmora/host/scene/state_hash.h"

#include <cstdio>
#include <cstring>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// FNV-1a, 64 bits.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  template <class T>
  void Pod(const T& value) {
    // Feeds the raw memory of the value, so T must have no padding, whose bytes are unspecified,
    // and no pointers, which differ between runs.
    Bytes(&value, sizeof(value));
  }
  void Text(const std::string& s) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" hash differently.
    Pod(s.size());
    Bytes(s.data(), s.size());
  }
  void Floats(const float* f, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      float v = f[i] == 0.f ? 0.f : f[i];  // -0 and +0 hash alike
      Pod(v);
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

void HashValue(Hasher& h, const ValueType& type, const void* value);

void HashObjectRef(Hasher& h, ObjectId id) {
  // By path, not id: ids depend on what else the process made.
  Object* object = ObjectRegistry::Find(id);
  // A reference whose object is gone hashes apart from one that was never set.
  h.Text(object ? object->DebugName() : std::string(id.IsNone() ? "none" : "missing"));
}

void HashValue(Hasher& h, const ValueType& type, const void* value) {
  switch (type.kind) {
    case ValueKind::Bool:
      h.Pod(*static_cast<const bool*>(value));
      break;
    case ValueKind::Int:
      h.Pod(*static_cast<const int*>(value));
      break;
    case ValueKind::Float:
      h.Floats(static_cast<const float*>(value), 1);
      break;
    case ValueKind::Double:
      h.Pod(*static_cast<const double*>(value));
      break;
    case ValueKind::String:
      h.Text(*static_cast<const std::string*>(value));
      break;
    case ValueKind::Enum:
      h.Pod(type.getEnum(value));
      break;
    case ValueKind::Vector2:
      h.Floats(static_cast<const float*>(value), 2);
      break;
    case ValueKind::Vector3:
      h.Floats(static_cast<const float*>(value), 3);
      break;
    case ValueKind::Vector4:
    case ValueKind::Quaternion:
    case ValueKind::Color:
      h.Floats(static_cast<const float*>(value), 4);
      break;
    case ValueKind::EntityRef:
    case ValueKind::ComponentRef:
      HashObjectRef(h, type.getRef(value));
      break;
    case ValueKind::AssetRef: {
      auto asset = type.getAsset(value);
      // Only the path of the asset counts, so a change to its contents does not show here.
      h.Text(asset ? asset->AssetPath() : std::string("none"));
      break;
    }
    case ValueKind::Record:
      for (const FieldInfo& f : type.record().fields) {
        HashValue(h, *f.type, f.access(const_cast<void*>(value)));
      }
      break;
    case ValueKind::List: {
      const size_t n = type.size(value);
      // The count marks where a list ends: [1], [2, 3] and [1, 2], [3] would otherwise feed the
      // same bytes.
      h.Pod(n);
      for (size_t i = 0; i < n; ++i)
        HashValue(h, *type.element(), type.at(const_cast<void*>(value), i));
      break;
    }
    case ValueKind::Event:
      break;  // wiring, not state
  }
}

}  // namespace

uint64_t StateHash(const World& world) {
  Hasher h;
  world.ForEachEntity(
      [&](Entity& e) {
        h.Text(e.Path());
        h.Text(e.Tag());
        h.Pod(e.Layer());
        h.Pod(e.ActiveSelf());
        const Transform& t = e.GetTransform();
        const Vector3 p = t.LocalPosition(), s = t.LocalScale();
        const Quaternion r = t.LocalRotation();
        h.Floats(&p.x, 3);
        h.Floats(&s.x, 3);
        // Copied out by name, as the order in which glm stores a quaternion's parts depends on its
        // configuration.
        const float q[4] = {r.x, r.y, r.z, r.w};
        h.Floats(q, 4);
        for (size_t i = 0; i < e.ComponentCount(); ++i) {
          Component& c = e.ComponentAt(i);
          h.Text(c.Type().name);
          h.Pod(c.Enabled());
          c.Type().ForEachField(c, [&](const FieldInfo& f, void* v) { HashValue(h, *f.type, v); });
        }
      },
      true);
  // Two worlds that look alike but hold different random states would drift apart later, so the
  // state is part of the hash.
  h.Pod(const_cast<World&>(world).GetRandom().State());
  return h.Value();
}

std::string StateHashText(const World& world) {
  // Sixteen digits and the terminator. Small hashes are padded with zeros, so the length stays the
  // same.
  char text[17];
  std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(StateHash(world)));
  return text;
}

}  // namespace Velmora

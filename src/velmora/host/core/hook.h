#pragma once
// The hook kinds a component can override. A component has at most one hook of each kind; the world
// calls only the hooks a type overrides (found at compile time, see HookProbe).
#include <cstdint>
#include <type_traits>

namespace Velmora {

#define VELMORA_HOOK_KINDS(X)             \
  X(Create, OnCreate)                     \
  X(Enable, OnEnable)                     \
  X(Disable, OnDisable)                   \
  X(Destroy, OnDestroy)                   \
  X(FirstFrame, OnFirstFrame)             \
  X(Frame, OnFrame)                       \
  X(LateFrame, OnLateFrame)               \
  X(PhysicsStep, OnPhysicsStep)           \
  X(TriggerEnter2D, OnTriggerEnter2D)     \
  X(TriggerStay2D, OnTriggerStay2D)       \
  X(TriggerExit2D, OnTriggerExit2D)       \
  X(TriggerEnter3D, OnTriggerEnter3D)     \
  X(TriggerStay3D, OnTriggerStay3D)       \
  X(TriggerExit3D, OnTriggerExit3D)       \
  X(CollisionEnter2D, OnCollisionEnter2D) \
  X(CollisionExit2D, OnCollisionExit2D)   \
  X(CollisionEnter3D, OnCollisionEnter3D) \
  X(CollisionExit3D, OnCollisionExit3D)   \
  X(BecameVisible, OnBecameVisible)       \
  X(BecameInvisible, OnBecameInvisible)   \
  X(SceneLoaded, OnSceneLoaded)

enum class Hook : uint32_t {
#define VELMORA_HOOK_ENUM(kind, method) kind,
  VELMORA_HOOK_KINDS(VELMORA_HOOK_ENUM)
#undef VELMORA_HOOK_ENUM
      Count
};

constexpr uint32_t HookBit(Hook hook) { return 1u << static_cast<uint32_t>(hook); }

const char* HookName(Hook hook);

// Reads which hooks a type overrides. A friend of every reflected type, so hooks may stay
// protected.
struct HookProbe {
  template <class T>
  static constexpr uint32_t MaskOf() {
    using Root = typename T::HookRoot;
    uint32_t mask = 0;
#define VELMORA_HOOK_PROBE(kind, method) \
  if (!std::is_same_v<decltype(&T::method), decltype(&Root::method)>) mask |= HookBit(Hook::kind);
    VELMORA_HOOK_KINDS(VELMORA_HOOK_PROBE)
#undef VELMORA_HOOK_PROBE
    return mask;
  }
};

}  // namespace Velmora

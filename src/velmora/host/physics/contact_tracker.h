#pragma once
// Turns the volume pairs found touching after each physics step into hooks: enter on the first step
// of contact, stay on each later step (triggers only), exit on the first step without it. Both
// volumes' own entities hear each hook, with the other volume's entity as the argument. Shared by
// the 2D and 3D worlds.
//
// Only pairs where at least one entity has a component whose type listens for that kind of contact
// (trigger or collision hooks) are tracked, the same opt-in rule the hooks follow. The pairs live
// in one flat array with an open-addressed index, so a step that finds the same pairs allocates
// nothing. Given its world, it queues no stay events while no component there has the stay hook.
#include <cstdint>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/core/hook.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class World;

struct ContactHooks {
  Hook triggerEnter, triggerStay, triggerExit, collisionEnter, collisionExit;
};

class ContactTracker {
 public:
  explicit ContactTracker(ContactHooks hooks, const World* world = nullptr);

  // After a step: volumes `a` and `b` (ids unique within the world) touch. Repeats are ignored.
  void Touch(uint32_t a, Entity& entityA, uint32_t b, Entity& entityB, bool trigger);
  // Touch in two halves, for a caller that finds the entities only when it must: Continue for a
  // pair already tracked, which needs none (false when it is not), then Begin for one it was not.
  bool Continue(uint32_t a, uint32_t b, bool trigger);
  void Begin(uint32_t a, Entity& entityA, uint32_t b, Entity& entityB, bool trigger);
  // Ends the step: the exits queued by removed volumes, then the exits, enters and stays it found.
  void Deliver();
  // The volume left the simulation; its pairs end. Its partners hear their exits at the next
  // Deliver, or at once when `now` (its entity will not exist by then). Its own side hears nothing.
  void RemoveVolume(uint32_t id, Entity& entity, bool now);
  // Delivers at once the queued exits that name this volume: its entity is going away.
  void FlushVolume(uint32_t id, Entity& entity);
  size_t PairCount() const { return pairs_.size(); }
  // Whether some component on the entity listens for trigger (or collision) contacts.
  bool Listens(const Entity& entity, bool trigger) const;

 private:
  struct Pair {
    uint64_t key = 0;
    Handle<Entity> a, b;
    bool trigger = false;
    bool fresh = false;  // entered in the current step
    uint32_t seen = 0;   // the last step that touched it
  };
  struct Event {
    Hook hook;
    Handle<Entity> target;
    Handle<Entity> other;
  };
  struct PendingExit {
    Hook hook;
    Handle<Entity> target;
    Handle<Entity> gone;
    uint32_t goneId;
  };
  static constexpr uint32_t kEmpty = ~0u;

  Hook ExitHook(bool trigger) const { return trigger ? hooks_.triggerExit : hooks_.collisionExit; }
  Hook EnterHook(bool trigger) const {
    return trigger ? hooks_.triggerEnter : hooks_.collisionEnter;
  }
  static void Both(std::vector<Event>& out, Hook hook, const Pair& p);
  static void Send(Hook hook, const Handle<Entity>& target, Entity& other);
  // Whether some component type on the entity has the hook (enabled or not).
  static bool AnyListens(const Entity& entity, Hook hook) {
    return (entity.HookMask() & HookBit(hook)) != 0;
  }
  bool StaysHeard() const;

  // The index: slots hold positions in pairs_, found by linear probing from the key's hash.
  size_t SlotOf(uint64_t key) const;
  uint32_t Find(uint64_t key) const;
  void Insert(uint64_t key, uint32_t position);
  void EraseAt(uint32_t position);  // swaps the last pair into its place
  void Grow();

  ContactHooks hooks_;
  const World* world_;
  uint32_t triggerBits_ = 0, collisionBits_ = 0;
  std::vector<Pair> pairs_;
  std::vector<uint32_t> slots_;
  std::vector<PendingExit> pending_;
  std::vector<Event> changed_;  // exits of pairs that switched between trigger and solid
  std::vector<Event> entered_;
  std::vector<Event> stays_;
  std::vector<Event> batch_;
  std::vector<PendingExit> flushing_;
  uint32_t step_ = 1;
};

}  // namespace Velmora

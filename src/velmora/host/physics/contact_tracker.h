#pragma once
// Turns the volume pairs found touching after each physics step into hooks: enter on the first step
// of contact, stay on each later step (triggers only), exit on the first step without it. Both
// volumes' own entities hear each hook, with the other volume's entity as the argument. Shared by
// the 2D and 3D worlds.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/core/hook.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

struct ContactHooks {
  Hook triggerEnter, triggerStay, triggerExit, collisionEnter, collisionExit;
};

class ContactTracker {
 public:
  explicit ContactTracker(ContactHooks hooks) : hooks_(hooks) {}

  // After a step: volumes `a` and `b` (ids unique within the world) touch. Repeats are ignored.
  void Touch(uint32_t a, Entity& entityA, uint32_t b, Entity& entityB, bool trigger);
  // Ends the step: the exits queued by removed volumes, then the exits, enters and stays it found.
  void Deliver();
  // The volume left the simulation; its pairs end. Its partners hear their exits at the next
  // Deliver, or at once when `now` (its entity will not exist by then). Its own side hears nothing.
  void RemoveVolume(uint32_t id, Entity& entity, bool now);
  // Delivers at once the queued exits that name this volume: its entity is going away.
  void FlushVolume(uint32_t id, Entity& entity);
  size_t PairCount() const { return pairs_.size(); }

 private:
  struct Pair {
    uint32_t idA = 0, idB = 0;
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

  Hook ExitHook(bool trigger) const { return trigger ? hooks_.triggerExit : hooks_.collisionExit; }
  Hook EnterHook(bool trigger) const {
    return trigger ? hooks_.triggerEnter : hooks_.collisionEnter;
  }
  static void Both(std::vector<Event>& out, Hook hook, const Pair& p);
  static void Send(Hook hook, const Handle<Entity>& target, Entity& other);

  ContactHooks hooks_;
  std::unordered_map<uint64_t, Pair> pairs_;
  std::vector<PendingExit> pending_;
  std::vector<Event> changed_;  // exits of pairs that switched between trigger and solid
  std::vector<Event> entered_;
  std::vector<Event> stays_;
  std::vector<Event> batch_;
  uint32_t step_ = 1;
};

}  // namespace Velmora

#include "velmora/host/physics/contact_tracker.h"

#include <utility>

#include "velmora/host/reflection/type_info.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

uint64_t KeyOf(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }
uint32_t IdA(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
uint32_t IdB(uint64_t key) { return static_cast<uint32_t>(key); }

uint64_t Mix(uint64_t k) {
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdull;
  k ^= k >> 33;
  return k;
}

}  // namespace

ContactTracker::ContactTracker(ContactHooks hooks, const World* world)
    : hooks_(hooks),
      world_(world),
      triggerBits_(HookBit(hooks.triggerEnter) | HookBit(hooks.triggerStay) |
                   HookBit(hooks.triggerExit)),
      collisionBits_(HookBit(hooks.collisionEnter) | HookBit(hooks.collisionExit)) {
  // Room for a fight's worth of changes in one step, so the first busy steps do not grow them.
  constexpr size_t kEventRoom = 64;
  for (auto* list : {&changed_, &entered_, &stays_, &batch_}) list->reserve(kEventRoom);
  pending_.reserve(kEventRoom);
  flushing_.reserve(kEventRoom);
  constexpr size_t kPairRoom = 256;
  pairs_.reserve(kPairRoom);
  slots_.assign(kPairRoom * 2, kEmpty);
}

bool ContactTracker::Listens(const Entity& entity, bool trigger) const {
  return (entity.HookMask() & (trigger ? triggerBits_ : collisionBits_)) != 0;
}

bool ContactTracker::StaysHeard() const {
  return !world_ || world_->HookMembers(hooks_.triggerStay) > 0;
}

void ContactTracker::Both(std::vector<Event>& out, Hook hook, const Pair& p) {
  out.push_back({hook, p.a, p.b});
  out.push_back({hook, p.b, p.a});
}

void ContactTracker::Send(Hook hook, const Handle<Entity>& target, Entity& other) {
  if (Entity* t = target.TryGet()) HookCaller::ToEntity(*t, hook, &other);
}

size_t ContactTracker::SlotOf(uint64_t key) const {
  return static_cast<size_t>(Mix(key)) & (slots_.size() - 1);
}

uint32_t ContactTracker::Find(uint64_t key) const {
  if (slots_.empty()) return kEmpty;
  const size_t mask = slots_.size() - 1;
  for (size_t s = SlotOf(key);; s = (s + 1) & mask) {
    const uint32_t at = slots_[s];
    if (at == kEmpty || pairs_[at].key == key) return at;
  }
}

void ContactTracker::Insert(uint64_t key, uint32_t position) {
  const size_t mask = slots_.size() - 1;
  size_t s = SlotOf(key);
  while (slots_[s] != kEmpty) s = (s + 1) & mask;
  slots_[s] = position;
}

void ContactTracker::Grow() {
  // Kept at most half full, so probes stay short.
  slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, kEmpty);
  for (uint32_t i = 0; i < pairs_.size(); ++i) Insert(pairs_[i].key, i);
}

void ContactTracker::EraseAt(uint32_t position) {
  const size_t mask = slots_.size() - 1;
  // Take the pair's slot out, then move later entries of the run back (no tombstones).
  size_t hole = SlotOf(pairs_[position].key);
  while (slots_[hole] != position) hole = (hole + 1) & mask;
  slots_[hole] = kEmpty;
  for (size_t s = (hole + 1) & mask; slots_[s] != kEmpty; s = (s + 1) & mask) {
    const size_t home = SlotOf(pairs_[slots_[s]].key);
    // The entry may fill the hole unless its home lies cyclically in (hole, s].
    const bool stays = hole <= s ? (hole < home && home <= s) : (hole < home || home <= s);
    if (stays) continue;
    slots_[hole] = slots_[s];
    slots_[s] = kEmpty;
    hole = s;
  }
  // Move the last pair into the freed position and repoint its slot.
  const uint32_t last = static_cast<uint32_t>(pairs_.size() - 1);
  if (position != last) {
    size_t s = SlotOf(pairs_[last].key);
    while (slots_[s] != last) s = (s + 1) & mask;
    slots_[s] = position;
    pairs_[position] = std::move(pairs_[last]);
  }
  pairs_.pop_back();
}

void ContactTracker::Touch(uint32_t a, Entity& entityA, uint32_t b, Entity& entityB, bool trigger) {
  if (!Continue(a, b, trigger)) Begin(a, entityA, b, entityB, trigger);
}

void ContactTracker::Begin(uint32_t a, Entity& entityA, uint32_t b, Entity& entityB, bool trigger) {
  Entity* ea = &entityA;
  Entity* eb = &entityB;
  if (a > b) {
    std::swap(a, b);
    std::swap(ea, eb);
  }
  // New contact: tracked only when one side listens for it.
  if (!Listens(*ea, trigger) && !Listens(*eb, trigger)) return;
  if ((pairs_.size() + 1) * 2 > slots_.size()) Grow();
  Pair p;
  p.key = KeyOf(a, b);
  p.a = Handle<Entity>(*ea);
  p.b = Handle<Entity>(*eb);
  p.trigger = trigger;
  p.fresh = true;
  p.seen = step_;
  pairs_.push_back(p);
  Insert(p.key, static_cast<uint32_t>(pairs_.size() - 1));
  Both(entered_, EnterHook(trigger), p);
}

bool ContactTracker::Continue(uint32_t a, uint32_t b, bool trigger) {
  if (a > b) std::swap(a, b);
  const uint32_t at = Find(KeyOf(a, b));
  if (at == kEmpty) return false;
  Pair& p = pairs_[at];
  if (p.seen == step_) return true;
  p.seen = step_;
  if (p.trigger == trigger) return true;
  // Switched between trigger and solid: the old kind ends, the new one begins.
  Both(changed_, ExitHook(p.trigger), p);
  p.trigger = trigger;
  p.fresh = true;
  Both(entered_, EnterHook(trigger), p);
  return true;
}

void ContactTracker::Deliver() {
  // Order: exits (of removed volumes, of switched pairs, of ended pairs), then enters, then stays.
  std::vector<Event> batch = std::move(batch_);
  batch.clear();
  for (const PendingExit& e : pending_) batch.push_back({e.hook, e.target, e.gone});
  pending_.clear();
  batch.insert(batch.end(), changed_.begin(), changed_.end());
  changed_.clear();
  stays_.clear();
  // Stays are most of the events (one per pair and step); with no one to hear them none are made.
  const bool staysHeard = StaysHeard();
  for (uint32_t i = 0; i < pairs_.size();) {
    Pair& p = pairs_[i];
    if (p.seen != step_) {
      Both(batch, ExitHook(p.trigger), p);
      EraseAt(i);  // the last pair moves here and is looked at next
      continue;
    }
    if (p.trigger && !p.fresh && staysHeard) Both(stays_, hooks_.triggerStay, p);
    p.fresh = false;
    ++i;
  }
  batch.insert(batch.end(), entered_.begin(), entered_.end());
  entered_.clear();
  batch.insert(batch.end(), stays_.begin(), stays_.end());
  ++step_;
  // Hooks may remove volumes or destroy entities; every event re-checks both entities. The target
  // first: most entities listen for few of the hooks (stays above all), and then the other one
  // need not be looked up.
  for (const Event& e : batch) {
    Entity* target = e.target.TryGet();
    if (!target || !AnyListens(*target, e.hook)) continue;
    if (Entity* other = e.other.TryGet()) HookCaller::ToEntity(*target, e.hook, other);
  }
  batch_ = std::move(batch);
}

void ContactTracker::RemoveVolume(uint32_t id, Entity& entity, bool now) {
  for (uint32_t i = 0; i < pairs_.size();) {
    const Pair& p = pairs_[i];
    if (IdA(p.key) != id && IdB(p.key) != id) {
      ++i;
      continue;
    }
    const Handle<Entity> partner = IdA(p.key) == id ? p.b : p.a;
    const Hook hook = ExitHook(p.trigger);
    EraseAt(i);
    if (now) {
      Send(hook, partner, entity);
    } else {
      pending_.push_back({hook, partner, Handle<Entity>(entity), id});
    }
  }
}

void ContactTracker::FlushVolume(uint32_t id, Entity& entity) {
  std::vector<PendingExit> mine = std::move(flushing_);
  mine.clear();
  std::erase_if(pending_, [&](const PendingExit& e) {
    if (e.goneId != id) return false;
    mine.push_back(e);
    return true;
  });
  for (const PendingExit& e : mine) Send(e.hook, e.target, entity);
  flushing_ = std::move(mine);
}

}  // namespace Velmora

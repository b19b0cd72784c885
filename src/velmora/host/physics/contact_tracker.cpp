#include "velmora/host/physics/contact_tracker.h"

#include <utility>

#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void ContactTracker::Both(std::vector<Event>& out, Hook hook, const Pair& p) {
  out.push_back({hook, p.a, p.b});
  out.push_back({hook, p.b, p.a});
}

void ContactTracker::Send(Hook hook, const Handle<Entity>& target, Entity& other) {
  if (Entity* t = target.TryGet()) HookCaller::ToEntity(*t, hook, &other);
}

void ContactTracker::Touch(uint32_t a, Entity& entityA, uint32_t b, Entity& entityB, bool trigger) {
  Entity* ea = &entityA;
  Entity* eb = &entityB;
  if (a > b) {
    std::swap(a, b);
    std::swap(ea, eb);
  }
  const uint64_t key = (static_cast<uint64_t>(a) << 32) | b;
  auto [it, inserted] = pairs_.try_emplace(key);
  Pair& p = it->second;
  if (inserted) {
    p.idA = a;
    p.idB = b;
    p.a = Handle<Entity>(*ea);
    p.b = Handle<Entity>(*eb);
  } else if (p.seen == step_) {
    return;
  } else if (p.trigger != trigger) {
    Both(changed_, ExitHook(p.trigger), p);
    inserted = true;
  }
  p.seen = step_;
  if (!inserted) return;
  p.trigger = trigger;
  p.fresh = true;
  Both(entered_, EnterHook(trigger), p);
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
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.seen != step_) {
      Both(batch, ExitHook(p.trigger), p);
      it = pairs_.erase(it);
      continue;
    }
    if (p.trigger && !p.fresh) Both(stays_, hooks_.triggerStay, p);
    p.fresh = false;
    ++it;
  }
  batch.insert(batch.end(), entered_.begin(), entered_.end());
  entered_.clear();
  batch.insert(batch.end(), stays_.begin(), stays_.end());
  ++step_;
  // Hooks may remove volumes or destroy entities; every event re-checks both entities.
  for (const Event& e : batch) {
    if (Entity* other = e.other.TryGet()) Send(e.hook, e.target, *other);
  }
  batch_ = std::move(batch);
}

void ContactTracker::RemoveVolume(uint32_t id, Entity& entity, bool now) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.idA != id && p.idB != id) {
      ++it;
      continue;
    }
    const Handle<Entity> partner = p.idA == id ? p.b : p.a;
    const Hook hook = ExitHook(p.trigger);
    it = pairs_.erase(it);
    if (now) {
      Send(hook, partner, entity);
    } else {
      pending_.push_back({hook, partner, Handle<Entity>(entity), id});
    }
  }
}

void ContactTracker::FlushVolume(uint32_t id, Entity& entity) {
  std::vector<PendingExit> mine;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->goneId == id) {
      mine.push_back(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (const PendingExit& e : mine) Send(e.hook, e.target, entity);
}

}  // namespace Velmora

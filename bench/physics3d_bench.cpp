// A 3D scene of 1,000 moving bodies and 200 trigger volumes, stepped through Physics3DWorld (as
// part of World::Step, with hooks delivered to a listener on each volume and on every tenth body)
// against raw Bullet stepping the same world with the body poses copied out, trigger enters and
// exits counted, and the contact enters and exits of those listening bodies counted from the
// solver's manifolds. Raw Bullet finds trigger overlaps two ways: ghost objects whose pair caches
// the broadphase keeps (the usual way, which also runs the narrow phase on every trigger pair), and
// the way our layer does it (triggers kept out of the solver's pairs, a box query per trigger after
// the step). Both confirm candidates with a fresh pair test, and keep the pairs touching as a
// sorted list compared with the last step's (no allocation per step). Reported per step, with the
// ratios ours / raw, the enters and exits each side saw, and heap allocations per step.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "support/allocation_counter.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/world.h"

namespace VelmoraBench {

using namespace Velmora;

class TriggerCounter : public Component {
  VELMORA_OBJECT(TriggerCounter, Component)
  int enters = 0, exits = 0;

 protected:
  void OnTriggerEnter3D(Entity&) override { ++enters; }
  void OnTriggerExit3D(Entity&) override { ++exits; }
};

class CollisionCounter : public Component {
  VELMORA_OBJECT(CollisionCounter, Component)
  int enters = 0, exits = 0;

 protected:
  void OnCollisionEnter3D(Entity&) override { ++enters; }
  void OnCollisionExit3D(Entity&) override { ++exits; }
};

}  // namespace VelmoraBench

namespace {

using namespace Velmora;
using VelmoraBench::AllocationCounter;
using VelmoraBench::CollisionCounter;
using VelmoraBench::TriggerCounter;

constexpr int kBodies = 1000;
constexpr int kZones = 200;
constexpr int kListenEvery = 10;  // every tenth body listens for its contacts
constexpr int kStepsPerBlock = 100;
constexpr float kStep = 0.02f;

struct Layout {
  std::vector<Vector3> bodyAt, bodyVelocity, zoneAt;
  Layout() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> place(-20, 20), dir(-1, 1);
    for (int i = 0; i < kBodies; ++i) {
      bodyAt.push_back({place(rng), place(rng), place(rng)});
      bodyVelocity.push_back(3.f * glm::normalize(Vector3(dir(rng), dir(rng), dir(rng)) + 1e-3f));
    }
    for (int i = 0; i < kZones; ++i) zoneAt.push_back({place(rng), place(rng), place(rng)});
  }
};

struct OurScene {
  World world;
  explicit OurScene(const Layout& layout) {
    world.GetService<Physics3DWorld>().SetGravity({0, 0, 0});
    for (int i = 0; i < kBodies; ++i) {
      Entity& e = world.CreateEntity("Body");
      e.SetActive(false);
      e.GetTransform().SetPosition(layout.bodyAt[i]);
      e.AddComponent<Rigidbody3D>();
      e.AddComponent<SphereCollider3D>();
      if (i % kListenEvery == 0) e.AddComponent<CollisionCounter>();
      e.SetActive(true);
      e.GetComponent<Rigidbody3D>()->SetVelocity(layout.bodyVelocity[i]);
    }
    for (const Vector3& at : layout.zoneAt) {
      Entity& e = world.CreateEntity("Zone");
      e.SetActive(false);
      e.GetTransform().SetPosition(at);
      auto& box = e.AddComponent<BoxCollider3D>();
      box._Size = {4, 4, 4};
      box._IsTrigger = true;
      e.AddComponent<TriggerCounter>();
      e.SetActive(true);
    }
  }
  void Step() { world.Step(kStep); }
};

// What a game on plain Bullet would do for the same scene.
struct RawScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btGhostPairCallback ghostPairs;
  btSphereShape sphere{0.5f};
  btBoxShape box{btVector3(2, 2, 2)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  const bool ghosts;
  std::vector<std::unique_ptr<btPairCachingGhostObject>> zones;
  std::vector<btCollisionObject*> candidates;
  std::vector<btTransform> poses;
  // Pairs touching after the last step and after this one, each kept sorted.
  std::vector<uint64_t> inside, now, touching, touchingNow;
  int enters = 0, exits = 0, contactEnters = 0, contactExits = 0;

  struct Touch : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      if (p.getDistance() <= 0) touching = true;
      return 0;
    }
  };

  struct Collect : btBroadphaseAabbCallback {
    std::vector<btCollisionObject*>* out;
    bool process(const btBroadphaseProxy* proxy) override {
      out->push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  };

  RawScene(const Layout& layout, bool useGhosts) : ghosts(useGhosts) {
    world.setGravity(btVector3(0, 0, 0));
    if (ghosts) broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    btVector3 inertia;
    sphere.calculateLocalInertia(1, inertia);
    for (int i = 0; i < kBodies; ++i) {
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &sphere, inertia);
      const Vector3 p = layout.bodyAt[i], v = layout.bodyVelocity[i];
      info.m_startWorldTransform.setIdentity();
      info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
      info.m_angularDamping = 0.05f;
      auto body = std::make_unique<btRigidBody>(info);
      body->setLinearVelocity(btVector3(v.x, v.y, v.z));
      body->setUserIndex(i);
      body->setUserIndex2(i % kListenEvery == 0 ? 1 : 0);
      world.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter,
                         ghosts ? btBroadphaseProxy::AllFilter
                                : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger);
      bodies.push_back(std::move(body));
    }
    for (int i = 0; i < kZones; ++i) {
      auto zone = std::make_unique<btPairCachingGhostObject>();
      zone->setCollisionShape(&box);
      btTransform t;
      t.setIdentity();
      const Vector3 p = layout.zoneAt[i];
      t.setOrigin(btVector3(p.x, p.y, p.z));
      zone->setWorldTransform(t);
      zone->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      zone->setUserIndex(i);
      world.addCollisionObject(zone.get(), btBroadphaseProxy::SensorTrigger,
                               ghosts ? btBroadphaseProxy::DefaultFilter : 0);
      zones.push_back(std::move(zone));
    }
    poses.resize(kBodies);
    for (auto* list : {&inside, &now, &touching, &touchingNow}) list->reserve(4 * kBodies);
  }

  // Counts what is in `now` and not in `before` as enters, the reverse as exits; both sorted.
  static void Compare(const std::vector<uint64_t>& before, const std::vector<uint64_t>& now,
                      int& entered, int& exited) {
    size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
      if (j == now.size() || (i < before.size() && before[i] < now[j])) {
        ++exited;
        ++i;
      } else if (i == before.size() || now[j] < before[i]) {
        ++entered;
        ++j;
      } else {
        ++i;
        ++j;
      }
    }
  }
  ~RawScene() {
    for (auto& z : zones) world.removeCollisionObject(z.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  void Step() {
    world.stepSimulation(kStep, 0);
    for (auto& b : bodies) {
      if (b->isActive()) poses[b->getUserIndex()] = b->getWorldTransform();
    }
    now.clear();
    for (auto& z : zones) {
      candidates.clear();
      if (ghosts) {
        for (int i = 0; i < z->getNumOverlappingObjects(); ++i) {
          candidates.push_back(z->getOverlappingObject(i));
        }
      } else {
        Collect collect;
        collect.out = &candidates;
        const btBroadphaseProxy* proxy = z->getBroadphaseHandle();
        broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collect);
      }
      for (btCollisionObject* other : candidates) {
        if (other == z.get() || other->getInternalType() != btCollisionObject::CO_RIGID_BODY)
          continue;
        Touch touch;
        world.contactPairTest(z.get(), other, touch);
        if (!touch.touching) continue;
        now.push_back((uint64_t(z->getUserIndex()) << 32) | uint32_t(other->getUserIndex()));
      }
    }
    std::sort(now.begin(), now.end());
    Compare(inside, now, enters, exits);
    std::swap(inside, now);
    // Contacts of the bodies that listen, once per touching pair and listener.
    touchingNow.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      if (m->getNumContacts() == 0) continue;
      const btCollisionObject* a = m->getBody0();
      const btCollisionObject* b = m->getBody1();
      if (!a->getUserIndex2() && !b->getUserIndex2()) continue;
      // Once for each side that listens, as each listening body hears the contact.
      const uint64_t ia = uint32_t(a->getUserIndex()), ib = uint32_t(b->getUserIndex());
      if (a->getUserIndex2()) touchingNow.push_back((ia << 32) | ib);
      if (b->getUserIndex2()) touchingNow.push_back((ib << 32) | ia);
    }
    std::sort(touchingNow.begin(), touchingNow.end());
    touchingNow.erase(std::unique(touchingNow.begin(), touchingNow.end()), touchingNow.end());
    Compare(touching, touchingNow, contactEnters, contactExits);
    std::swap(touching, touchingNow);
  }
};

struct Tally {
  double seconds = 0;
  long long enters = 0, exits = 0, contactEnters = 0, contactExits = 0, allocations = 0;
};

void BM_Physics3DStep(benchmark::State& state) {
  const Layout layout;
  using Clock = std::chrono::steady_clock;
  Tally ours, ghost, same;
  auto timed = [&](auto& scene, Tally& tally) {
    AllocationCounter::Start();
    const auto start = Clock::now();
    for (int i = 0; i < kStepsPerBlock; ++i) scene.Step();
    tally.seconds += std::chrono::duration<double>(Clock::now() - start).count();
    tally.allocations += AllocationCounter::Stop();
  };
  auto rawCounts = [](const RawScene& scene, Tally& tally) {
    tally.enters += scene.enters;
    tally.exits += scene.exits;
    tally.contactEnters += scene.contactEnters;
    tally.contactExits += scene.contactExits;
  };
  int round = 0;
  std::vector<double> roundRatios;  // ours / raw (same way) of each iteration
  for (auto _ : state) {
    state.PauseTiming();
    auto o = std::make_unique<OurScene>(layout);
    auto g = std::make_unique<RawScene>(layout, true);
    auto r = std::make_unique<RawScene>(layout, false);
    for (int i = 0; i < 10; ++i) {  // first-frame hooks, the first pairs, pools grown
      o->Step();
      g->Step();
      r->Step();
    }
    for (auto* c : o->world.FindAll<TriggerCounter>()) c->enters = c->exits = 0;
    for (auto* c : o->world.FindAll<CollisionCounter>()) c->enters = c->exits = 0;
    for (RawScene* raw : {g.get(), r.get()}) {
      raw->enters = raw->exits = raw->contactEnters = raw->contactExits = 0;
    }
    state.ResumeTiming();
    // Interleaved blocks, so a slow moment of the machine falls on all three, each iteration in
    // another order, so none is always the one that starts with the others' data in the cache.
    const double oursBefore = ours.seconds, sameBefore = same.seconds;
    switch (round++ % 3) {
      case 0:
        timed(*o, ours), timed(*g, ghost), timed(*r, same);
        break;
      case 1:
        timed(*g, ghost), timed(*r, same), timed(*o, ours);
        break;
      default:
        timed(*r, same), timed(*o, ours), timed(*g, ghost);
        break;
    }
    roundRatios.push_back((ours.seconds - oursBefore) / (same.seconds - sameBefore));
    state.PauseTiming();
    for (auto* c : o->world.FindAll<TriggerCounter>()) {
      ours.enters += c->enters;
      ours.exits += c->exits;
    }
    long long contactEnters = 0, contactExits = 0;
    for (auto* c : o->world.FindAll<CollisionCounter>()) {
      contactEnters += c->enters;
      contactExits += c->exits;
    }
    ours.contactEnters += contactEnters;
    ours.contactExits += contactExits;
    rawCounts(*g, ghost);
    rawCounts(*r, same);
    o.reset();
    g.reset();
    r.reset();
    state.ResumeTiming();
  }
  const double steps = static_cast<double>(state.iterations()) * kStepsPerBlock;
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ms_per_step"] = ours.seconds / steps * 1e3;
  state.counters["raw_ghost_ms_per_step"] = ghost.seconds / steps * 1e3;
  state.counters["raw_same_ms_per_step"] = same.seconds / steps * 1e3;
  state.counters["ratio_vs_ghost"] = ours.seconds / ghost.seconds;
  state.counters["ratio_vs_same"] = ours.seconds / same.seconds;
  // The middle iteration's ratio: what a single slow iteration on a loaded machine cannot move.
  std::sort(roundRatios.begin(), roundRatios.end());
  if (!roundRatios.empty()) {
    state.counters["ratio_vs_same_median"] = roundRatios[roundRatios.size() / 2];
  }
  // All three should see the same trigger traffic, and ours and raw the same contacts (counted
  // once for each listening body of a pair).
  state.counters["ours_enters"] = static_cast<double>(ours.enters) / n;
  state.counters["ours_exits"] = static_cast<double>(ours.exits) / n;
  state.counters["same_enters"] = static_cast<double>(same.enters) / n;
  state.counters["same_exits"] = static_cast<double>(same.exits) / n;
  state.counters["ghost_enters"] = static_cast<double>(ghost.enters) / n;
  state.counters["ghost_exits"] = static_cast<double>(ghost.exits) / n;
  state.counters["ours_contact_enters"] = static_cast<double>(ours.contactEnters) / n;
  state.counters["ours_contact_exits"] = static_cast<double>(ours.contactExits) / n;
  state.counters["same_contact_enters"] = static_cast<double>(same.contactEnters) / n;
  state.counters["same_contact_exits"] = static_cast<double>(same.contactExits) / n;
  state.counters["ours_allocs_per_step"] = static_cast<double>(ours.allocations) / steps;
  state.counters["same_allocs_per_step"] = static_cast<double>(same.allocations) / steps;
  state.counters["ghost_allocs_per_step"] = static_cast<double>(ghost.allocations) / steps;
}

BENCHMARK(BM_Physics3DStep)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

// A 3D scene of 1,000 moving bodies and 200 trigger volumes, stepped through Physics3DWorld (as
// part of World::Step, with hooks delivered to a listener on each volume) against raw Bullet
// stepping the same world with the body poses copied out and trigger enters and exits counted.
// Raw Bullet finds trigger overlaps two ways: ghost objects whose pair caches the broadphase keeps
// (the usual way, which also runs the narrow phase on every trigger pair), and the way our layer
// does it (triggers kept out of the solver's pairs, a box query per trigger after the step). Both
// confirm candidates with a fresh pair test. Reported per step, with the ratios ours / raw.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <random>
#include <unordered_set>
#include <vector>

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

}  // namespace VelmoraBench

namespace {

using namespace Velmora;
using VelmoraBench::TriggerCounter;

constexpr int kBodies = 1000;
constexpr int kZones = 200;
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
  std::unordered_set<uint64_t> inside, now;
  int enters = 0, exits = 0;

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
        const uint64_t key = (uint64_t(z->getUserIndex()) << 32) | uint32_t(other->getUserIndex());
        now.insert(key);
        if (!inside.count(key)) ++enters;
      }
    }
    for (uint64_t key : inside) {
      if (!now.count(key)) ++exits;
    }
    std::swap(inside, now);
  }
};

void BM_Physics3DStep(benchmark::State& state) {
  const Layout layout;
  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0, ghostSeconds = 0, sameSeconds = 0;
  long long oursEnters = 0, ghostEnters = 0, sameEnters = 0;
  auto timed = [&](auto& scene) {
    const auto start = Clock::now();
    for (int i = 0; i < kStepsPerBlock; ++i) scene.Step();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (auto _ : state) {
    state.PauseTiming();
    auto ours = std::make_unique<OurScene>(layout);
    auto ghost = std::make_unique<RawScene>(layout, true);
    auto same = std::make_unique<RawScene>(layout, false);
    ours->Step();  // first frame: first-frame hooks and the first step
    ghost->Step();
    same->Step();
    state.ResumeTiming();
    oursSeconds += timed(*ours);
    ghostSeconds += timed(*ghost);
    sameSeconds += timed(*same);
    state.PauseTiming();
    for (auto* counter : ours->world.FindAll<TriggerCounter>()) oursEnters += counter->enters;
    ghostEnters += ghost->enters;
    sameEnters += same->enters;
    ours.reset();
    ghost.reset();
    same.reset();
    state.ResumeTiming();
  }
  const double steps = static_cast<double>(state.iterations()) * kStepsPerBlock;
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ms_per_step"] = oursSeconds / steps * 1e3;
  state.counters["raw_ghost_ms_per_step"] = ghostSeconds / steps * 1e3;
  state.counters["raw_same_ms_per_step"] = sameSeconds / steps * 1e3;
  state.counters["ratio_vs_ghost"] = oursSeconds / ghostSeconds;
  state.counters["ratio_vs_same"] = oursSeconds / sameSeconds;
  // All three should see the same trigger traffic.
  state.counters["ours_enters"] = static_cast<double>(oursEnters) / n;
  state.counters["ghost_enters"] = static_cast<double>(ghostEnters) / n;
  state.counters["same_enters"] = static_cast<double>(sameEnters) / n;
}

BENCHMARK(BM_Physics3DStep)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

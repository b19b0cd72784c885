// The object pool: pools found by name, the front-copy rule, reuse, groups, clearing on loads, and
// the one live pool manager.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include "velmora/core/pool/pool_manager.h"

#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Asks one pool manager for copies of a template entity and checks which copy comes back, where it
// stands and how the pool's list is ordered afterwards. The fixture supplies the manager and a
// "Bullet" template; Request fetches a copy and List reads the order, front first. This counter
// sits on the template, so each copy carries its own count of how often it was enabled, which
// shows a reused copy being switched on again.
struct EnableCounter : Component {
  VELMORA_OBJECT(EnableCounter, Component)
  int enables = 0;

 protected:
  void OnEnable() override { ++enables; }
};

// Angles read back from a stored rotation carry rounding errors, so vectors less than 0.001 apart
// count as equal.
bool Near(Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-3f; }

class PoolManagerTest : public ::testing::Test {
 protected:
  // The body runs after all members are initialized, so bullet is ready here although it is
  // declared after pool.
  PoolManagerTest() : pool(t.MakeWith<PoolManager>("Pool")) {
    // A rotation other than the default lets a test see that a new copy takes it from the
    // template.
    bullet.GetTransform().SetRotation(Math::Euler(Vector3(0, 90, 0)));
    bullet.AddComponent<EnableCounter>();
  }
  Entity& Request(Vector3 at) { return pool.NewPoolObject(bullet, at); }
  // Takes a fresh snapshot at each call, so a list read before a request does not follow later
  // reordering.
  std::vector<Entity*> List(size_t pool_index = 0) {
    std::vector<Entity*> out;
    for (auto& h : At(pool._Poollist, static_cast<long long>(pool_index))._list) {
      out.push_back(h.TryGet());
    }
    return out;
  }

  // The order of these members matters: pool and bullet are both made through t, so the world has
  // to be declared first.
  TestWorld t;
  PoolManager& pool;
  Entity& bullet = t->CreateEntityIn(t->TemplateStore(), "Bullet");
};

TEST_F(PoolManagerTest, AFirstRequestMakesAPoolAndAGroupAndAnActiveCopyWithTheExactName) {
  Entity& copy = Request(Vector3(1, 2, 3));
  EXPECT_EQ(copy.Name(), "Bullet");
  EXPECT_TRUE(copy.ActiveInHierarchy());
  EXPECT_TRUE(Math::Equal(copy.GetTransform().Position(), Vector3(1, 2, 3)));
  EXPECT_TRUE(Near(copy.GetTransform().EulerAngles(), Vector3(0, 90, 0)));
  ASSERT_NE(copy.Parent(), nullptr);
  EXPECT_EQ(copy.Parent()->Name(), "Bullet");
  EXPECT_EQ(copy.Parent()->Parent(), &pool.GetEntity());
  EXPECT_THAT(List(), ::testing::ElementsAre(&copy));
  // A new copy is enabled once, not switched off and on again while it is being placed.
  EXPECT_EQ(copy.GetComponent<EnableCounter>()->enables, 1);
  EXPECT_TRUE(t->IsKeptAlive(copy));
}

TEST_F(PoolManagerTest, ACopyInUseAtTheFrontMakesANewCopyEvenWhenALaterOneIsFree) {
  Entity& first = Request(Vector3(0));
  Entity& second = Request(Vector3(0));
  EXPECT_NE(&first, &second);
  EXPECT_THAT(List(), ::testing::ElementsAre(&first, &second));
  EXPECT_EQ(pool.GetEntity().ChildCount(), 1u);  // one group

  // Only the front is looked at: the list is first (busy), second (free), so the request adds a
  // third copy and leaves second off.
  second.SetActive(false);
  Entity& third = Request(Vector3(0));
  EXPECT_NE(&third, &second);
  EXPECT_THAT(List(), ::testing::ElementsAre(&first, &second, &third));
  EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(PoolManagerTest, AFreeFrontCopyIsSwitchedOnAtTheNewPositionKeepsItsRotationAndMovesBack) {
  Entity& first = Request(Vector3(0));
  Entity& second = Request(Vector3(0));
  // Differs from the template's 90 degrees about y, so the check below can tell a kept rotation
  // from one reset to the template's.
  first.GetTransform().SetRotation(Math::Euler(Vector3(0, 0, 45)));
  first.SetActive(false);
  // The front copy is free, so it is handed out and moved to the back: first, second becomes
  // second, first.
  Entity& again = Request(Vector3(5, 0, 0));
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_EQ(first.GetComponent<EnableCounter>()->enables, 2);
  EXPECT_TRUE(Math::Equal(first.GetTransform().Position(), Vector3(5, 0, 0)));
  EXPECT_TRUE(Near(first.GetTransform().EulerAngles(), Vector3(0, 0, 45)));
  EXPECT_THAT(List(), ::testing::ElementsAre(&second, &first));
}

TEST_F(PoolManagerTest, ACopyMovedElsewhereGoesBackUnderItsGroupWhenHandedOutAgain) {
  Entity& ui = t.Make("Canvas");
  Entity& copy = Request(Vector3(0));
  Entity* group = copy.Parent();
  copy.SetParent(&ui);
  copy.SetActive(false);
  // The only copy is both at the front and free, so this request must return it, and doing so puts
  // it back under its group.
  EXPECT_EQ(&Request(Vector3(0)), &copy);
  EXPECT_EQ(copy.Parent(), group);
}

TEST_F(PoolManagerTest, ACopyOfAnInactiveTemplateMadeWhileTheFrontIsBusyStaysOff) {
  Entity& first = Request(Vector3(0));
  // Set only after the first copy exists, so that copy stays on and keeps the front busy, which
  // forces the second request to make a new one.
  bullet.SetActive(false);
  Entity& second = Request(Vector3(0));
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(PoolManagerTest, TemplatesAreTellApartByNameOnly) {
  Entity& other = t->CreateEntityIn(t->TemplateStore(), "Spark");
  Entity& sameName = t->CreateEntityIn(t->TemplateStore(), "Bullet");
  Entity& firstBullet = Request(Vector3(0));
  // Frees the front of the "Bullet" pool, so a request with another template of that name can be
  // served by reuse instead of a new copy.
  firstBullet.SetActive(false);
  Entity& spark = pool.NewPoolObject(other, Vector3(0));
  Entity& shared = pool.NewPoolObject(sameName, Vector3(0));
  EXPECT_EQ(pool._Poollist.size(), 2u);
  EXPECT_EQ(spark.Parent()->Name(), "Spark");
  EXPECT_EQ(&shared, &firstBullet);  // the free "Bullet" copy served the other template
}

TEST_F(PoolManagerTest, ASingleSceneLoadClearsEveryPoolAndTheNextRequestStartsAgain) {
  t->RegisterScene("Level", [](World&, Scene&) {});
  // Held by handle because the load destroys the copy; a plain reference would dangle and could
  // not be asked whether the copy still exists.
  Handle<Entity> copy(Request(Vector3(0)));
  t.Step();
  ASSERT_TRUE(t->LoadSceneNow("Level"));
  t.Step();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(pool._Poollist.empty());
  EXPECT_EQ(pool.GetEntity().ChildCount(), 0u);
  Entity& fresh = Request(Vector3(0));
  EXPECT_THAT(List(), ::testing::ElementsAre(&fresh));
  EXPECT_EQ(pool.GetEntity().ChildCount(), 1u);
}

TEST_F(PoolManagerTest, AnAdditiveLoadLeavesTheCopiesOfTheScenesStillInPlay) {
  t->RegisterScene("Overlay", [](World&, Scene&) {});
  Handle<Entity> copy(Request(Vector3(0)));
  ASSERT_TRUE(t->LoadSceneNow("Overlay", LoadMode::Additive));
  t.Step();
  EXPECT_TRUE(copy);
  EXPECT_EQ(pool._Poollist.size(), 1u);
}

TEST_F(PoolManagerTest, ASecondPoolManagerDestroysItsOwnEntityAndTheFirstKeepsServing) {
  Request(Vector3(0));
  t->RegisterScene("Next",
                   [](World& w, Scene&) { w.CreateEntity("Pool2").AddComponent<PoolManager>(); });
  ASSERT_TRUE(t->LoadSceneNow("Next"));
  t.Step();
  EXPECT_EQ(PoolManager::_Instance.TryGet(), &pool);
  EXPECT_EQ(t->Find("Pool2"), nullptr);
  EXPECT_TRUE(t->IsKeptAlive(pool.GetEntity()));
  // The load emptied the pools, so this request builds a new group, and it must hang under the
  // first manager.
  EXPECT_EQ(Request(Vector3(0)).Parent()->Parent(), &pool.GetEntity());
  t->Destroy(pool.GetEntity());
  t.Step();
  auto& next = t.MakeWith<PoolManager>("Pool3");
  EXPECT_EQ(PoolManager::_Instance.TryGet(), &next);  // a destroyed instance counts as missing
}

TEST_F(PoolManagerTest, ADestroyedCopyLeftInAPoolMakesTheNextRequestFail) {
  // Destroying a copy does not take it out of the list, so the next request meets the dead entry
  // at the front and throws instead of skipping it.
  t->Destroy(Request(Vector3(0)));
  EXPECT_THROW(Request(Vector3(0)), MissingReference);
}

TEST(PoolManagerTypeTest, SceneFilesCanNameIt) {
  EXPECT_NE(TypeRegistry::Find("PoolManager"), nullptr);
}

}  // namespace
}  // namespace Velmora

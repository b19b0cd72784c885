// Doors across scenes: walking into a door loads its scene, the matching door there places the
// hero at its spawn point on its first frame, other doors leave it, and the door manager's name
// survives a second manager.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/worldgen/doors/door_2d.h"
#include "velmora/worldgen/doors/door_manager.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

Entity& DoorTestHero(World& w) {
  Entity& hero = w.CreateEntity("Hero");
  hero.AddComponent<Rigidbody2D>()._GravityScale = 0;
  hero.AddComponent<BoxCollider2D>();
  return hero;
}

Door2D& MakeDoor(World& w, Entity& hero, const std::string& name, const std::string& scene,
                 const std::string& outDoor, Vector3 at, Vector3 spawn) {
  Entity& entity = w.CreateEntity("Door " + name);
  entity.GetTransform().SetPosition(at);
  entity.AddComponent<BoxCollider2D>()._IsTrigger = true;
  Entity& spawnPoint = w.CreateEntity("Spawn", &entity);
  spawnPoint.GetTransform().SetPosition(spawn);
  auto& door = entity.AddComponent<Door2D>();
  door._DoorName = name;
  door._OutPutSceneName = scene;
  door._OutPutDoorName = outDoor;
  door._Player = EntityReference(Handle<Entity>(hero));
  door._SpawnPos = Handle<Entity>(spawnPoint);
  return door;
}

TEST(DoorTest, WalkingInLoadsTheTargetSceneWhereOnlyTheMatchingDoorPlacesTheHero) {
  TestWorld t;
  t->RegisterScene("Hall", [](World& w, Scene&) {
    w.CreateEntity("Doors").AddComponent<DoorManager>();
    Entity& hero = DoorTestHero(w);
    hero.GetTransform().SetPosition(Vector3(20, 0, 0));
    MakeDoor(w, hero, "Hall exit", "Cellar", "Cellar stairs", {0, 0, 0}, {0, 0, 0});
    // Named like the first door's way out, but in the wrong scene: it must not move the hero here.
    MakeDoor(w, hero, "Cellar stairs", "Hall", "", {50, 0, 0}, {-3, 0, 0});
  });
  t->RegisterScene("Cellar", [](World& w, Scene&) {
    auto& second = w.CreateEntity("Doors 2").AddComponent<DoorManager>();
    second.DoorName = "ignored";
    Entity& hero = DoorTestHero(w);
    MakeDoor(w, hero, "Cellar gate", "Hall", "Hall exit", {30, 0, 0}, {9, 0, 9});
    MakeDoor(w, hero, "Cellar stairs", "Hall", "Hall exit", {-30, 0, 0}, {-7, 3, 0});
  });
  ASSERT_TRUE(t->LoadSceneNow("Hall"));
  t.Step(3);
  Entity* hero = t->Find("Hero");
  ASSERT_NE(hero, nullptr);
  // No door has been used: nobody moved the hero, even the door whose name will be asked for.
  EXPECT_TRUE(Math::Equal(hero->GetTransform().Position(), Vector3(20, 0, 0)));
  EXPECT_EQ(DoorManager::_Instance->DoorName, "");

  hero->GetTransform().SetPosition(Vector3(0, 0, 0));  // walk into the hall's exit
  t.Step(3);
  EXPECT_EQ(t->ActiveSceneName(), "Cellar");
  EXPECT_EQ(t->Find("Doors 2"), nullptr);
  ASSERT_NE(t->Find("Doors"), nullptr);
  EXPECT_EQ(DoorManager::_Instance->DoorName, "Cellar stairs");
  hero = t->Find("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(Math::Equal(hero->GetTransform().Position(), Vector3(-7, 3, 0)));
  EXPECT_TRUE(t.Faults().empty());
}

TEST(DoorTest, SomethingOtherThanTheHeroWalkingInLoadsNothing) {
  TestWorld t;
  t.MakeWith<DoorManager>("Doors");
  Entity& hero = DoorTestHero(t.GetWorld());
  hero.GetTransform().SetPosition(Vector3(40, 0, 0));
  MakeDoor(t.GetWorld(), hero, "Gate", "Nowhere", "X", {0, 0, 0}, {0, 0, 0});
  Entity& crate = t.Make("Crate");
  crate.AddComponent<Rigidbody2D>()._GravityScale = 0;
  crate.AddComponent<BoxCollider2D>();
  t.Step(3);
  EXPECT_EQ(DoorManager::_Instance->DoorName, "");
  EXPECT_TRUE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora

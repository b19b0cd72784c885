// Scene, template and data-asset files: what a good file builds, and that references, assets,
// templates and listeners end up pointing where the file says.
#include "velmora/host/files/scene_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/files/file_test_types.h"
#include "host/storage/temp_folder.h"
#include "velmora/host/files/asset_file.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using namespace FileTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::TempFolder;
using Testing::TestWorld;

// Every test writes its own files into `game`, loads them through `files` and looks at the world
// in `t`. googletest builds a new fixture for each test, so neither the folder nor the world
// carries over from one test to the next.
class SceneFilesTest : public ::testing::Test {
 protected:
  SceneFilesTest() : files(t.GetWorld(), game.Path()) {}

  // The path is passed twice: to the world as the scene's name and to SceneFiles as the file to
  // read, which is why a component later reports "scenes/arena.json" as its loaded scene. The
  // callback fills the scene while the world is loading it.
  Scene& Load(const std::string& path) {
    return t->LoadSceneFrom(path, [&](World&, Scene& scene) { files.LoadScene(scene, path); });
  }
  // Takes null so that the result of Find can be passed straight in: a missing entity fails the
  // first expectation, and the component lookup is skipped instead of being called on null.
  static FileTestHealth& HealthOf(Entity* e) {
    EXPECT_NE(e, nullptr);
    auto* h = e ? e->GetComponent<FileTestHealth>() : nullptr;
    EXPECT_NE(h, nullptr);
    return *h;
  }

  // Members are built in this order and destroyed in reverse. `files` is constructed from the
  // world and the folder's path, so it has to stay below both.
  TempFolder game{false};
  TestWorld t;
  SceneFiles files;
};

TEST_F(SceneFilesTest, BuildsEntitiesTransformsFlagsAndDesignerFields) {
  game.Write("scenes/arena.json", R"({
    // comments are allowed in designer files
    "entities": [
      {"name": "Hero", "tag": "Player", "layer": 8, "position": [1, 2, 3],
       "rotation": {"x": 0, "y": 90, "z": 0}, "scale": [2, 2, 2],
       "components": [{"type": "FileTestHealth", "fields": {
          "_MaxHealth": 250, "_Lives": 5, "_Kind": 2, "_Label": "hero",
          "_Offset": [0, 1.5, 0], "_Tint": {"r": 1, "g": 0.5, "b": 0},
          "_Drops": [{"_Name": "Coin", "_Count": 3}, {"_Name": "Gem"}]}}],
       "children": [{"name": "Gun", "position": [0, 0, 1]}]},
      {"name": "Sleeper", "active": false,
       "components": [{"type": "FileTestHealth"}, {"type": "FileTestMarker", "enabled": false}]}
    ]})");
  Load("scenes/arena.json");
  // Problems found while loading end up in the world's log, so an empty log means that nothing in
  // the file was refused, the comment inside the JSON included.
  EXPECT_THAT(t.LogLines(), ElementsAre());

  Entity* hero = t->Find("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Tag(), "Player");
  EXPECT_EQ(hero->Layer(), 8);
  EXPECT_EQ(hero->GetTransform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_NEAR(hero->GetTransform().LocalEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(hero->GetTransform().LocalScale(), Vector3(2));
  ASSERT_NE(t->Find("Hero/Gun"), nullptr);
  // The child's place follows from all three parent values: (0, 0, 1) scaled by 2 is (0, 0, 2),
  // turned 90 degrees about y it is (2, 0, 0), and added to (1, 2, 3) it gives (3, 2, 3).
  EXPECT_TRUE(Math::Equal(t->Find("Hero/Gun")->GetTransform().Position(), Vector3(3, 2, 3)));

  FileTestHealth& health = HealthOf(hero);
  EXPECT_EQ(health.maxHealthAtCreate, 250);  // designer values are in before the create hook
  EXPECT_EQ(health.enables, 1);
  EXPECT_EQ(health.loadedScene, "scenes/arena.json");
  EXPECT_EQ(health._Lives, 5);
  EXPECT_EQ(health._Kind, Kind::Boss);
  EXPECT_EQ(health._Label, "hero");
  EXPECT_EQ(health._Offset, Vector3(0, 1.5f, 0));
  EXPECT_EQ(health._Tint, Color(1, 0.5f, 0, 1));  // missing keys keep the field's value
  ASSERT_EQ(health._Drops.size(), 2u);
  EXPECT_EQ(health._Drops[1]._Name, "Gem");
  // "Gem" gives no count, so 1 is what a newly made list element starts with, not something left
  // over from the "Coin" before it.
  EXPECT_EQ(health._Drops[1]._Count, 1);

  std::vector<Entity*> all;
  // The last argument makes the walk include inactive entities. Children come before the next
  // root, so the order is Hero, Gun, Sleeper and index 2 is the sleeper.
  t->ForEachEntity([&](Entity& e) { all.push_back(&e); }, true);
  ASSERT_EQ(all.size(), 3u);
  Entity& sleeper = *all[2];
  EXPECT_FALSE(sleeper.ActiveSelf());
  // The create hook ran although the entity is inactive: it saw the default of 100, whereas a
  // component that never got the hook still holds -1. Only the enable hook is held back.
  EXPECT_EQ(sleeper.GetComponent<FileTestHealth>()->maxHealthAtCreate, 100);
  EXPECT_EQ(sleeper.GetComponent<FileTestHealth>()->enables, 0);
  EXPECT_FALSE(sleeper.GetComponent<FileTestMarker>()->Enabled());
}

// "#boss" names an entity by its id and "Hero/Gun/Muzzle" by its names from the root down. Boss
// stands after Hero in the file, so references can only be settled once the later entities exist.
TEST_F(SceneFilesTest, ReferencesResolveByIdPathAndTypeEvenForwards) {
  game.Write("scenes/refs.json", R"({"entities": [
      {"name": "Hero", "components": [{"type": "FileTestHealth", "fields": {
          "_Target": "#boss", "_Buddy": "#boss",
          "_Points": ["Hero/Gun/Muzzle", "#boss", null],
          "_Drops": [{"_Name": "Key", "_Spot": "Hero/Gun"}]}}],
       "children": [{"name": "Gun", "children": [{"name": "Muzzle"}]}]},
      {"id": "boss", "name": "Boss",
       "components": [{"type": "FileTestHealth"}, {"type": "FileTestMarker"}]}]})");
  Load("scenes/refs.json");
  ASSERT_THAT(t.LogLines(), ElementsAre());
  FileTestHealth& hero = HealthOf(t->Find("Hero"));
  Entity* boss = t->Find("Boss");
  EXPECT_EQ(hero._Target.TryGet(), boss);
  // The text is the same "#boss" as for _Target, but this field refers to a component. The field's
  // type picks the marker from the two components on that entity.
  EXPECT_EQ(hero._Buddy.TryGet(), boss->GetComponent<FileTestMarker>());
  ASSERT_EQ(hero._Points.size(), 3u);
  EXPECT_EQ(hero._Points[0].TryGet(), t->Find("Hero/Gun/Muzzle"));
  EXPECT_EQ(hero._Points[1].TryGet(), boss);
  // A null entry keeps its slot as an unset reference, so the entries around it don't shift and
  // the list still has three.
  EXPECT_FALSE(hero._Points[2].IsSet());
  EXPECT_EQ(hero._Drops[0]._Spot.TryGet(), t->Find("Hero/Gun"));
}

// hp.json links to max.json, which links back. A loader that followed every link to its end before
// remembering the asset would never finish, so this also guards against endless loading.
TEST_F(SceneFilesTest, DataAssetsAreLoadedOnceAndSharedByIdentity) {
  game.Write("values/hp.json", R"({"type": "FileTestValue",
                                   "fields": {"_Value": 0.1, "_Next": "values/max.json"}})");
  game.Write("values/max.json",
             R"({"type": "FileTestValue", "fields": {"_Next": "values/hp.json"}})");
  game.Write("scenes/a.json", R"({"entities": [
      {"name": "A", "components": [{"type": "FileTestHealth", "fields": {"_Value": "values/hp.json"}}]},
      {"name": "B", "components": [{"type": "FileTestHealth", "fields": {"_Value": "values/hp.json"}}]}]})");
  Load("scenes/a.json");
  ASSERT_THAT(t.LogLines(), ElementsAre());
  auto hp = HealthOf(t->Find("A"))._Value;
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->_Value, 0.1f);
  EXPECT_EQ(hp->AssetPath(), "values/hp.json");
  // Compares the pointers, not the contents: two equal but separate instances would fail here.
  EXPECT_EQ(HealthOf(t->Find("B"))._Value, hp);
  EXPECT_EQ(hp->_Next->_Next, hp);  // assets linking each other share instances
  EXPECT_EQ(AssetLibrary::Find("values/hp.json"), hp);
  // A later scene sees the same instance; so do records read from save files.
  Load("scenes/a.json");
  EXPECT_EQ(HealthOf(t->Find("A"))._Value, hp);
  // A linked asset is written as its path and not in place, which keeps the output finite for a
  // pair that links in a circle. The float comes out as 0.1, without the extra digits it has as a
  // double.
  EXPECT_EQ(AssetToJson(*hp),
            R"({"type":"FileTestValue","fields":{"_Value":0.1,"_Next":"values/max.json"}})");
  hp->_Next->_Next.reset();  // assets that hold each other live until one lets go
}

// The same template is used in two ways: the Spawner only refers to it, while the second entry
// makes a copy of it in the scene. Its "Enemy/Eye" path starts at the template's own root.
TEST_F(SceneFilesTest, TemplatesLiveInTheTemplateStoreAndCopiesRemapTheirOwnReferences) {
  game.Write("templates/enemy.json", R"({"entity": {
      "name": "Enemy", "tag": "Enemy",
      "components": [{"type": "FileTestHealth", "fields": {
          "_MaxHealth": 40, "_Target": "Enemy/Eye", "_Label": "template"}}],
      "children": [{"name": "Eye", "position": [0, 1, 0]}]}})");
  game.Write("scenes/spawn.json", R"({"entities": [
      {"name": "Spawner", "components": [{"type": "FileTestHealth", "fields": {
          "_Prefab": "templates/enemy.json"}}]},
      {"template": "templates/enemy.json", "id": "placed", "name": "Placed",
       "position": [5, 0, 0], "components": [{"type": "FileTestHealth", "fields": {"_Label": "placed"}}]},
      {"name": "Watcher", "components": [{"type": "FileTestHealth", "fields": {"_Target": "#placed"}}]}]})");
  Load("scenes/spawn.json");
  ASSERT_THAT(t.LogLines(), ElementsAre());

  // Asking by path returns the instance that loading the scene already made, as the root count of
  // 1 on the next lines confirms.
  Entity& original = files.Template("templates/enemy.json");
  EXPECT_TRUE(original.IsTemplate());
  EXPECT_EQ(t->TemplateStore().RootCount(), 1u);  // loaded once, though used twice
  auto& originalHealth = *original.GetComponent<FileTestHealth>();
  EXPECT_EQ(originalHealth.maxHealthAtCreate, -1);  // templates never get hooks
  EXPECT_EQ(originalHealth._Target.TryGet(), original.FindChild("Eye"));
  EXPECT_EQ(HealthOf(t->Find("Spawner"))._Prefab.TryGet(), &original);

  Entity* placed = t->Find("Placed");
  FileTestHealth& copy = HealthOf(placed);
  // The copy starts with the template's values and the scene entry's keys are then laid over them:
  // name and position come from the scene, the tag from the template.
  EXPECT_EQ(placed->Tag(), "Enemy");
  EXPECT_EQ(placed->GetTransform().LocalPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(copy._MaxHealth, 40);
  EXPECT_EQ(copy._Label, "placed");  // overridden in the scene
  // A component entry whose type the template already has changes that component and adds no
  // second one, so _MaxHealth stays 40 while only the label differs.
  EXPECT_EQ(placed->GetComponents<FileTestHealth>().size(), 1u);
  // The reference must lead to the copy's own Eye. If it still led to the template's Eye, the
  // placed entity would act on an object outside the scene.
  EXPECT_EQ(copy._Target.TryGet(), placed->FindChild("Eye"));
  EXPECT_EQ(copy.enables, 1);
  EXPECT_EQ(HealthOf(t->Find("Watcher"))._Target.TryGet(), placed);

  // A copy made at run time comes from the template and not from Placed, so the scene's label
  // override must not show up in it. Its reference is remapped in the same way.
  Entity& spawned = t->Instantiate(*HealthOf(t->Find("Spawner"))._Prefab);
  EXPECT_EQ(spawned.GetComponent<FileTestHealth>()->_Label, "template");
  EXPECT_EQ(spawned.GetComponent<FileTestHealth>()->_Target.TryGet(), spawned.FindChild("Eye"));
}

// The scene names only boss.json, which copies enemy.json, whose child copies eye.json. The files
// may be written in any order here because nothing is read before Load.
TEST_F(SceneFilesTest, TemplatesMayHoldCopiesOfOtherTemplates) {
  game.Write("templates/eye.json", R"({"entity": {"name": "Eye",
      "components": [{"type": "FileTestMarker", "fields": {"_Order": 7}}]}})");
  game.Write("templates/boss.json",
             R"({"entity": {"template": "templates/enemy.json", "name": "Boss"}})");
  game.Write("templates/enemy.json", R"({"entity": {"name": "Enemy",
      "children": [{"template": "templates/eye.json", "position": [0, 2, 0]}]}})");
  game.Write("scenes/s.json", R"({"entities": [{"template": "templates/boss.json"}]})");
  Load("scenes/s.json");
  ASSERT_THAT(t.LogLines(), ElementsAre());
  Entity* boss = t->Find("Boss");
  ASSERT_NE(boss, nullptr);
  // The root's new name replaces "Enemy" in the path, while the child entry gives no name and so
  // keeps "Eye" from its template.
  ASSERT_NE(t->Find("Boss/Eye"), nullptr);
  EXPECT_EQ(t->Find("Boss/Eye")->GetComponent<FileTestMarker>()->_Order, 7);
  EXPECT_EQ(t->Find("Boss/Eye")->GetTransform().LocalPosition(), Vector3(0, 2, 0));
  // Boss, Enemy and Eye each have one root of their own in the store. The copies nested inside
  // other templates are children and don't add to the count.
  EXPECT_EQ(t->TemplateStore().RootCount(), 3u);
  for (size_t i = 0; i < t->TemplateStore().RootCount(); ++i) {
    EXPECT_TRUE(t->TemplateStore().RootAt(i).IsTemplate());
  }
}

// A static argument is stored in the file and passed on every call, while a dynamic listener takes
// the value given to Invoke. A listener without a "component" calls the operation on the entity
// itself, as SetActive does for the door.
TEST_F(SceneFilesTest, ListenersCallTheirOperationsWithStaticOrDynamicArguments) {
  game.Write("values/hp.json", R"({"type": "FileTestValue"})");
  game.Write("scenes/events.json", R"({"entities": [
      {"name": "Hero", "components": [{"type": "FileTestHealth", "fields": {
          "_OnDie": [
            {"target": "#medic", "component": "FileTestHealth", "operation": "Heal",
             "argument": {"kind": "float", "value": 2.5}},
            {"target": "#medic", "component": "FileTestHealth", "operation": "Greet",
             "argument": {"kind": "string", "value": "bye"}},
            {"target": "#medic", "component": "FileTestHealth", "operation": "Watch",
             "argument": {"kind": "object", "value": "Hero"}},
            {"target": "#door", "operation": "SetActive", "argument": {"kind": "bool", "value": false}}],
          "_OnHit": [{"target": "#medic", "component": "FileTestHealth", "operation": "Heal",
                      "dynamic": true}]}}]},
      {"id": "medic", "name": "Medic", "components": [{"type": "FileTestHealth"}]},
      {"id": "door", "name": "Door"}]})");
  Load("scenes/events.json");
  ASSERT_THAT(t.LogLines(), ElementsAre());
  FileTestHealth& hero = HealthOf(t->Find("Hero"));
  FileTestHealth& medic = HealthOf(t->Find("Medic"));
  Entity* door = t->Find("Door");
  hero._OnDie.Invoke();
  // The listeners run in the order in which the file lists them. "Watch Hero" shows that an object
  // argument was resolved to the entity and not passed as text.
  EXPECT_THAT(medic.calls, ElementsAre("Heal", "Greet bye", "Watch Hero"));
  EXPECT_EQ(medic.healed, 2.5f);
  EXPECT_FALSE(door->ActiveSelf());
  hero._OnHit.Invoke(4);
  // The dynamic listener gets the 4 from Invoke, and healing adds up: 2.5 + 4 = 6.5.
  EXPECT_EQ(medic.healed, 6.5f);
}

TEST_F(SceneFilesTest, GameFolderRegistersEverySceneByName) {
  game.Write("game.json", R"({"name": "Sample", "firstScene": "Menu",
      "scenes": {"Menu": "scenes/menu.json", "Levels": "scenes/levels.json"}})");
  game.Write("scenes/menu.json", R"({"entities": [{"name": "Title"}]})");
  game.Write("scenes/levels.json", R"({"entities": [{"name": "Level1"}, {"name": "Level2"}]})");
  const GameFolder folder = GameFolder::Open(game.Path());
  EXPECT_EQ(folder.Name(), "Sample");
  EXPECT_EQ(folder.FirstScene(), "Menu");
  auto loader = folder.Register(t.GetWorld());
  ASSERT_TRUE(t->LoadSceneNow(folder.FirstScene()));
  EXPECT_NE(t->Find("Title"), nullptr);
  // Unlike LoadSceneNow, whose scene is checked straight after the call, this load is followed by
  // a Step before the new scene is looked at.
  t->LoadScene("Levels");
  t.Step();
  EXPECT_EQ(t->ActiveSceneName(), "Levels");
  EXPECT_EQ(t->Find("Title"), nullptr);
  EXPECT_NE(t->Find("Level2"), nullptr);
  EXPECT_EQ(loader->LastError(), "");

  // A scene file given on its own plays inside the game folder above it, under its listed name.
  EXPECT_EQ(GameFolder::Open(game / "scenes/levels.json").FirstScene(), "Levels");
  EXPECT_EQ(GameFolder::Open(game / "scenes/levels.json").Root(), game.Path());
  EXPECT_EQ(GameFolder::Open(game / "game.json").FirstScene(), "Menu");
}

// There is no game.json here, so the scene's name is the file name without its extension and the
// root is the folder that holds the file.
TEST_F(SceneFilesTest, LoneSceneFileIsNamedAfterItself) {
  game.Write("arena.json", R"({"entities": []})");
  const GameFolder folder = GameFolder::Open(game / "arena.json");
  EXPECT_EQ(folder.FirstScene(), "arena");
  EXPECT_EQ(folder.Root(), game.Path());
}

TEST_F(SceneFilesTest, BadGameFoldersAreRefusedWithAClearMessage) {
  // Each pair holds the text of a game.json and a part of the message it must cause. An empty text
  // stands for a folder without that file.
  const std::pair<std::string, std::string> cases[] = {
      {"", "a game folder needs a game.json"},
      {R"({"firstScene": "Main", "scenes": {"Main": "scenes/none.json"}})",
       "game.json: scenes.Main: \"scenes/none.json\": no such file in the game folder"},
      {R"({"firstScene": "Main", "scenes": {"Main": "../outside.json"}})",
       "game.json: scenes.Main: path \"../outside.json\" refused: it leaves the game folder"},
      {R"({"firstScene": "Other", "scenes": {"Main": "main.json"}})",
       "game.json: firstScene \"Other\" is not one of its scenes"},
      {R"({"firstscene": "Main"})", "game.json: \"firstscene\": unknown key"},
      {R"({"firstScene": )", "game.json: line 1, column 16: Invalid value."},
  };
  // This file has to exist so that the "Other" case fails because of firstScene and not because
  // its listed scene is missing.
  game.Write("main.json", R"({"entities": []})");
  for (const auto& [text, expected] : cases) {
    // Clears the previous case's file, so the empty case really sees none. Removing a file that
    // isn't there is no error, which covers the first round.
    std::filesystem::remove(game / "game.json");
    if (!text.empty()) game.Write("game.json", text);
    try {
      GameFolder::Open(game.Path());
      // Reached only if Open accepted the folder. It records a failure without throwing, so the
      // remaining cases still run.
      ADD_FAILURE() << text;
    } catch (const Fault& f) {
      // In the last case the text ends after 15 characters, so the parser reports column 16, where
      // the value should have begun.
      EXPECT_THAT(f.what(), HasSubstr(expected));
    }
  }
  EXPECT_THROW(GameFolder::Open(game / "missing"), Fault);
}

TEST_F(SceneFilesTest, DeepChildrenAndValuesAreRefusedWithoutCrashing) {
  std::string deep = R"({"entities": [)";
  for (int i = 0; i < 5000; ++i) deep += R"({"children": [)";
  game.Write("scenes/deep.json", deep);  // not even closed
  std::string nested = R"({"entities": [)";
  // This file is well formed, with every level closed again below, so it can only be refused for
  // its depth. The one before it is also cut off.
  for (int i = 0; i < 300; ++i) nested += R"({"children": [)";
  nested += "{}";
  for (int i = 0; i < 300; ++i) nested += "]}";
  nested += "]}";
  game.Write("scenes/nested.json", nested);
  game.Write("scenes/value.json", R"({"entities": [{"components": [{"type": "FileTestHealth",
      "fields": {"_Drops": )" + std::string(100000, '[') +
                                      "}}]}]}");
  for (const char* scene : {"scenes/deep.json", "scenes/nested.json", "scenes/value.json"}) {
    // Without this the fault count would add up over the three files. It also leaves only the last
    // file's message for the check after the loop.
    t.ClearLog();
    Load(scene);
    EXPECT_EQ(t->GetLog().FaultCount(), 1u) << scene;
    // A refused file must leave nothing half built behind, however many levels were read before
    // the refusal.
    EXPECT_EQ(t->LiveEntityCount(), 0u) << scene;
  }
  EXPECT_THAT(t.LogLines(), ElementsAre(HasSubstr("scenes/value.json: line 2, column")));
}

}  // namespace
}  // namespace Velmora

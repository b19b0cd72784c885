// Writing scenes and templates: what a file built, written and read again, builds the same.
#include "velmora/host/files/scene_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/files/file_test_types.h"
#include "host/storage/temp_folder.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using namespace FileTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::TempFolder;
using Testing::TestWorld;

class SceneWriterTest : public ::testing::Test {
 protected:
  // Only the asset and the template are shared files. Scene texts are passed in directly, and each
  // test makes its own worlds.
  SceneWriterTest() {
    game.Write("values/hp.json", R"({"type": "FileTestValue", "fields": {"_Value": 3}})");
    game.Write("templates/bullet.json", R"({"entity": {"name": "Bullet",
        "components": [{"type": "FileTestHealth", "fields": {"_Target": "Bullet/Tip"}}],
        "children": [{"name": "Tip"}]}})");
  }

  // Loads `text` as a scene of a fresh world and writes it back.
  std::string Rewrite(TestWorld& t, SceneFiles& files, const std::string& text) {
    // "scene.json" is only the name given along with the text; no such file is written. The writer
    // gets the same SceneFiles that did the loading, and template references come out as their
    // paths.
    Scene& scene = t->LoadSceneFrom(
        "S", [&](World&, Scene& s) { files.LoadSceneText(s, "scene.json", text); });
    EXPECT_THAT(t.LogLines(), ElementsAre());
    return SceneToJson(scene, &files);
  }

  TempFolder game{false};
};

// Each pass uses a fresh world, so nothing but the text can carry the scene over. The result of
// the first pass isn't compared with the original, since the same scene can be spelled in more
// than one way.
TEST_F(SceneWriterTest, WrittenSceneReadsBackToTheSameScene) {
  const std::string original = R"({"entities": [
      {"name": "Hero", "tag": "Player", "layer": 4, "position": [1, 2, 3], "scale": [2, 2, 2],
       "components": [{"type": "FileTestHealth", "fields": {
          "_MaxHealth": 0.1, "_Kind": 2, "_Label": "hero", "_Offset": [0, 1, 0],
          "_Target": "#boss", "_Buddy": "Boss", "_Points": ["Hero/Gun", null],
          "_Drops": [{"_Name": "Key", "_Spot": "Hero/Gun"}],
          "_Value": "values/hp.json", "_Prefab": "templates/bullet.json",
          "_OnDie": [
            {"target": "#boss", "component": "FileTestHealth", "operation": "Heal",
             "argument": {"kind": "float", "value": 2.5}},
            {"target": "#boss", "component": "FileTestHealth", "operation": "Watch",
             "argument": {"kind": "object", "value": "Hero"}},
            {"target": "Hero/Gun", "operation": "SetActive", "argument": {"kind": "bool", "value": false}}],
          "_OnHit": [{"target": "#boss", "component": "FileTestHealth", "operation": "Heal",
                      "dynamic": true}]}}],
       "children": [{"name": "Gun", "active": false}]},
      {"id": "boss", "name": "Boss", "rotation": [0, 90, 0],
       "components": [{"type": "FileTestHealth", "enabled": false}, {"type": "FileTestMarker"}]}]})";
  TestWorld first;
  SceneFiles firstFiles(first.GetWorld(), game.Path());
  const std::string once = Rewrite(first, firstFiles, original);
  EXPECT_THAT(once, HasSubstr(R"("_Prefab":"templates/bullet.json")"));
  EXPECT_THAT(once, HasSubstr(R"("_Value":"values/hp.json")"));
  // The comma after the number is part of the check: it rules out longer forms such as
  // 0.10000000149.
  EXPECT_THAT(once, HasSubstr(R"("_MaxHealth":0.1,)"));

  // Stored rotations are normalised on reading, which may move the last digit once.
  TestWorld second;
  SceneFiles secondFiles(second.GetWorld(), game.Path());
  const std::string twice = Rewrite(second, secondFiles, once);
  TestWorld third;
  SceneFiles thirdFiles(third.GetWorld(), game.Path());
  // Compares the second and third texts and not the first and second. By then the rotation has
  // settled, so writing must give back exactly what was read.
  EXPECT_EQ(Rewrite(third, thirdFiles, twice), twice);

  // The copy behaves like the original.
  auto& hero = *second->Find("Hero")->GetComponent<FileTestHealth>();
  Entity* boss = nullptr;
  second->ForEachEntity([&](Entity& e) { boss = e.Name() == "Boss" ? &e : boss; }, true);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(hero._Target.TryGet(), boss);
  EXPECT_EQ(hero._Buddy.TryGet(), boss->GetComponent<FileTestMarker>());
  EXPECT_EQ(hero._Drops[0]._Spot.TryGet(), second->Find("Hero")->FindChild("Gun"));
  // The reference must lead to the template loaded for this world. The first world has its own
  // instance from the same path.
  EXPECT_EQ(hero._Prefab.TryGet(), &secondFiles.Template("templates/bullet.json"));
  EXPECT_FALSE(boss->GetComponent<FileTestHealth>()->Enabled());
  EXPECT_NEAR(boss->GetTransform().LocalEulerAngles().y, 90, 1e-3);
  hero._OnDie.Invoke();
  hero._OnHit.Invoke(1);
  // _OnDie gives Heal and Watch, its third listener goes to the Gun, and _OnHit gives the last
  // Heal. The calls arrive although this component is disabled.
  EXPECT_THAT(boss->GetComponent<FileTestHealth>()->calls,
              ElementsAre("Heal", "Watch Hero", "Heal"));
  // The stored 2.5 and the 1 passed to Invoke add up to 3.5.
  EXPECT_EQ(boss->GetComponent<FileTestHealth>()->healed, 3.5f);
}

// The template's file spells the reference as the path "Bullet/Tip". The writer uses an id
// instead, so the child it points at gets "e1" and the field "#e1".
TEST_F(SceneWriterTest, TemplateWritesAsATemplateFile) {
  TestWorld t;
  SceneFiles files(t.GetWorld(), game.Path());
  const std::string text = TemplateToJson(files.Template("templates/bullet.json"), &files);
  EXPECT_THAT(text, HasSubstr(R"("_Target":"#e1")"));
  EXPECT_THAT(text, HasSubstr(R"("children":[{"id":"e1","name":"Tip"}])"));
  // Stored under a new path, so that the text is really read again. Asking for bullet.json would
  // return the template that is already loaded.
  game.Write("templates/copy.json", text);
  Entity& copy = files.Template("templates/copy.json");
  EXPECT_EQ(copy.Name(), "Bullet");
  EXPECT_EQ(copy.GetComponent<FileTestHealth>()->_Target.TryGet(), copy.FindChild("Tip"));
}

}  // namespace
}  // namespace Velmora

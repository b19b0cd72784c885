// What components need in their scene: a scene that lacks a need is warned about once per need,
// at its first component; a manager that survives loads may come from the game's first scene; a
// template is judged in the scenes it is placed in. Every declared need names a real component
// type, and the managers that claim a kept instance say so in their description.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/files/game_check.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;

class NeedsKeptThing : public Component {
  VELMORA_OBJECT(NeedsKeptThing, Component)
 public:
  static void Describe(TypeBuilder<NeedsKeptThing>& t) { t.KeptAcrossScenes(); }
  static WorldInstance<NeedsKeptThing> _Instance;

 protected:
  void OnCreate() override { ClaimKeepAliveInstance(_Instance, *this); }
};
WorldInstance<NeedsKeptThing> NeedsKeptThing::_Instance;
class NeedsSceneThing : public Component {
  VELMORA_OBJECT(NeedsSceneThing, Component)
 public:
  static void Describe(TypeBuilder<NeedsSceneThing>&) {}
};
class NeedyWidget : public Component {
  VELMORA_OBJECT(NeedyWidget, Component)
 public:
  static void Describe(TypeBuilder<NeedyWidget>& t) {
    t.Needs("NeedsKeptThing", "to keep its score")
        .Needs("NeedsSceneThing", "to show its score")
        .NeedsEntityNamed("Canvas/Popups", "to hold its popups");
  }
};
class NeedyWidgetPlus : public NeedyWidget {  // the base's needs hold for it too
  VELMORA_OBJECT(NeedyWidgetPlus, NeedyWidget)
 public:
  static void Describe(TypeBuilder<NeedyWidgetPlus>&) {}
};
VELMORA_REGISTER(NeedsKeptThing);
VELMORA_REGISTER(NeedsSceneThing);
VELMORA_REGISTER(NeedyWidget);
VELMORA_REGISTER(NeedyWidgetPlus);

TEST(SceneNeeds, AScenesUnmetNeedsAreWarnedOnceEachAndKeptManagersMayComeFromTheFirstScene) {
  Testing::TempFolder game(false);
  game.Write("game.json", R"({"firstScene": "Boot", "scenes": {
      "Boot": "scenes/boot.json", "Play": "scenes/play.json", "Lone": "scenes/lone.json"}})");
  // The first scene's managers: the kept one serves every scene, the other only this one.
  game.Write("scenes/boot.json", R"({"entities": [{"name": "Managers", "components": [
      {"type": "NeedsKeptThing"}, {"type": "NeedsSceneThing"}]}]})");
  game.Write("templates/widget.json", R"({"entity": {"name": "W", "components": [
      {"type": "NeedyWidget"}]}})");
  game.Write("scenes/play.json", R"({"entities": [
      {"name": "Canvas", "children": [{"name": "Popups"}]},
      {"template": "templates/widget.json"},
      {"name": "Plus", "components": [{"type": "NeedyWidgetPlus"}]},
      {"template": "templates/widget.json"}]})");
  game.Write("scenes/lone.json", R"({"entities": [
      {"name": "Canvas"}, {"name": "Popups", "components": [{"type": "NeedyWidget"}]}]})");
  const GameCheck check = CheckGame(game.Path());
  EXPECT_THAT(check.errors, ::testing::IsEmpty());
  EXPECT_THAT(
      check.warnings,
      ElementsAre(
          "scenes/play.json: entities[1] \"NeedyWidget\": needs a NeedsSceneThing in the scene to "
          "show its score, and the scene has none; 2 more component(s) of the scene need it too",
          "scenes/lone.json: entities[1].components[0] \"NeedyWidget\": needs a NeedsSceneThing "
          "in the scene to show its score, and the scene has none",
          "scenes/lone.json: entities[1].components[0] \"NeedyWidget\": needs an entity named "
          "\"Canvas/Popups\" in the scene to hold its popups, and the scene has none"));

  // Without the first scene's kept manager, the other scenes say that it has none either.
  game.Write("scenes/boot.json", R"({"entities": [{"name": "Managers", "components": [
      {"type": "NeedsSceneThing"}]}]})");
  const GameCheck without = CheckGame(game.Path());
  ASSERT_EQ(without.warnings.size(), 5u);
  EXPECT_EQ(without.warnings[0],
            "scenes/play.json: entities[1] \"NeedyWidget\": needs a NeedsKeptThing in the scene to "
            "keep its score, and the scene has none (nor has the game's first scene); 2 more "
            "component(s) of the scene need it too");
}

TEST(SceneNeeds, EveryDeclaredNeedNamesAComponentTypeAndKeptManagersSaySo) {
  for (const TypeInfo* type : TypeRegistry::All()) {
    for (const SceneNeed& need : type->needs) {
      if (need.kind != SceneNeed::Kind::Component) continue;
      const TypeInfo* needed = TypeRegistry::Find(need.name);
      ASSERT_NE(needed, nullptr) << type->name << " needs an unknown \"" << need.name << "\"";
      EXPECT_EQ(needed->category, TypeCategory::Component) << type->name << ": " << need.name;
      EXPECT_TRUE(need.why.starts_with("to ")) << type->name << ": " << need.why;
    }
    // A component whose create hook keeps its entity across loads is a kept manager.
    if (type->category != TypeCategory::Component || !type->createObject) continue;
    Testing::TestWorld t;
    Entity& entity = t.Make("Probe");
    try {
      entity.AddComponent(*type);
    } catch (const std::exception&) {
      continue;  // a type that cannot stand alone keeps nothing
    }
    EXPECT_EQ(t->IsKeptAlive(entity), type->keptAcrossScenes) << type->name;
  }
}

}  // namespace
}  // namespace Velmora

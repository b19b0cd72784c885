// Design rules: findings name their file and place, template values are judged once where they
// are written, a file rule sees the whole scene, and loading logs the findings and plays on.
#include "velmora/host/files/design_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "velmora/host/files/scene_files.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::TempFolder;
using Testing::TestWorld;

class DesignRuleProbe : public Component {
  VELMORA_OBJECT(DesignRuleProbe, Component)
 public:
  Handle<Entity> _Target;
  float _Scale = 1;
  static void Describe(TypeBuilder<DesignRuleProbe>& t) {
    t.Field("_Target", &DesignRuleProbe::_Target).Field("_Scale", &DesignRuleProbe::_Scale);
  }
};

class DesignRuleNeed : public Component {
  VELMORA_OBJECT(DesignRuleNeed, Component)
 public:
  static void Describe(TypeBuilder<DesignRuleNeed>&) {}
};

VELMORA_REGISTER(DesignRuleProbe);
VELMORA_REGISTER(DesignRuleNeed);

VELMORA_DESIGN_RULE(DesignRuleProbe, [](const DesignRuleProbe& probe, DesignReport& report) {
  if (!probe._Target.IsSet()) report.Warn(probe, "_Target", "no target set");
  if (probe._Scale == 0) report.Error(probe, "_Scale", "a scale of 0");
});

[[maybe_unused]] const bool kNeedRule = DesignRules::AddFileRule([](DesignReport& report) {
  if (!report.IsScene()) return;
  bool probe = false, need = false;
  report.ForEachComponent([&](const Component& c) {
    probe = probe || c.Type().IsA(TypeOf<DesignRuleProbe>());
    need = need || c.Type().IsA(TypeOf<DesignRuleNeed>());
  });
  if (probe && !need) report.Warn("a probe needs a DesignRuleNeed in its scene");
});

class DesignRulesTest : public ::testing::Test {
 protected:
  DesignRulesTest() : files(t.GetWorld(), game.Path()) {}

  std::vector<std::string> Check(const std::string& path, std::vector<std::string>& warnings) {
    std::vector<std::string> errors;
    t->LoadSceneFrom(
        path, [&](World&, Scene& scene) { errors = files.CheckScene(scene, path, &warnings); });
    return errors;
  }

  TempFolder game{false};
  TestWorld t;
  SceneFiles files;
};

TEST_F(DesignRulesTest, FindingsNameTheirFileAndPlaceAndKeepTheirSeverity) {
  game.Write("scenes/s.json", R"({"entities": [
      {"name": "A", "components": [{"type": "DesignRuleNeed"},
                                   {"type": "DesignRuleProbe", "fields": {"_Scale": 0}}]},
      {"name": "B", "children": [{"name": "C", "components": [
          {"type": "DesignRuleProbe", "fields": {"_Target": "A"}}]}]}]})");
  std::vector<std::string> warnings;
  EXPECT_THAT(Check("scenes/s.json", warnings),
              ElementsAre("scenes/s.json: entities[0].components[1] \"DesignRuleProbe\"._Scale: "
                          "a scale of 0"));
  EXPECT_THAT(warnings,
              ElementsAre("scenes/s.json: entities[0].components[1] \"DesignRuleProbe\"._Target: "
                          "no target set"));
}

TEST_F(DesignRulesTest, ATemplatesValuesAreJudgedOnceWhereTheyAreWritten) {
  game.Write("templates/probe.json",
             R"({"entity": {"name": "P", "components": [{"type": "DesignRuleProbe"}]}})");
  // Two plain copies say nothing of their own; the copy that sets its target is judged here.
  game.Write("scenes/s.json", R"({"entities": [
      {"template": "templates/probe.json"}, {"template": "templates/probe.json"},
      {"name": "T"},
      {"template": "templates/probe.json", "components": [
          {"type": "DesignRuleProbe", "fields": {"_Target": "T", "_Scale": 0}}]}]})");
  std::vector<std::string> warnings;
  EXPECT_THAT(Check("scenes/s.json", warnings),
              ElementsAre("scenes/s.json: entities[3].components[0] \"DesignRuleProbe\"._Scale: "
                          "a scale of 0"));
  EXPECT_THAT(warnings, ElementsAre("scenes/s.json: a probe needs a DesignRuleNeed in its scene"));

  std::vector<std::string> templateWarnings;
  EXPECT_THAT(files.CheckTemplate("templates/probe.json", &templateWarnings), IsEmpty());
  EXPECT_THAT(templateWarnings,
              ElementsAre("templates/probe.json: entity.components[0] \"DesignRuleProbe\"._Target: "
                          "no target set"));
}

TEST_F(DesignRulesTest, LoadingLogsEachFindingOnceAndTheScenePlays) {
  game.Write("templates/probe.json",
             R"({"entity": {"name": "P", "components": [{"type": "DesignRuleProbe"}]}})");
  game.Write("scenes/s.json", R"({"entities": [
      {"name": "N", "components": [{"type": "DesignRuleNeed"}]},
      {"template": "templates/probe.json", "name": "One"},
      {"template": "templates/probe.json", "name": "Two"}]})");
  t->LoadSceneFrom("s", [&](World&, Scene& scene) { files.LoadScene(scene, "scenes/s.json"); });
  EXPECT_THAT(t.LogLines(), ElementsAre("templates/probe.json: entity.components[0] "
                                        "\"DesignRuleProbe\"._Target: no target set"));
  EXPECT_NE(t->Find("One"), nullptr);
  EXPECT_NE(t->Find("Two"), nullptr);
}

}  // namespace
}  // namespace Velmora

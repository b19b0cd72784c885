// The talent tree: which nodes show and which are tinted as the next choice, the OK button that
// unlocks, and the section saved, read back and found damaged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/combat_stage.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/image.h"
#include "velmora/progression/talents/talents_manager.h"

namespace Velmora {
namespace {

// Node 0 is the root (its parent index points at itself); 1 and 2 hang under 0, 3 under 1.
struct TalentStage : Testing::CombatStage {
  TalentStage() : CombatStage(1, 0.0625f) {
    manager = &t.MakeWith<TalentsManager>("TalentsManager");
    for (int parent : {0, 0, 0, 1}) {
      TalentsManager::TallentPresetClass preset;
      preset._Name = "Node " + std::to_string(manager->_TallentsPresets.size());
      preset._Description = "Hits harder";
      preset._ParentIndex = parent;
      manager->_TallentsPresets.push_back(preset);
    }
    Entity& node = Template("Node");
    node.AddComponent<Image>();
    node.AddComponent<Button>();
    Entity& window = t.Make("Talents");
    ui = &window.AddComponent<TalentsManagerUi>();
    ui->_Window = window;
    ui->_TalentUiTemplate = node;
    Entity& stats = t.Make("Stats", &window);
    ui->_StatsWindow = stats;
    ui->_StatsOkButton = t.MakeWith<Button>("OK", &stats);
    ui->_StatsText = t.MakeWith<Text>("Text", &stats);
    for (int i = 0; i < 4; ++i) {
      Entity& spot = t.Make("Spot " + std::to_string(i), &window);
      spot.GetTransform().SetPosition({100.f * i, 0, 0});
      ui->_TalentsUiParents.push_back(spot);
    }
  }
  Entity* Shown(int node) {
    Entity& spot = *ui->_TalentsUiParents[node];
    return spot.ChildCount() ? &spot.Child(0) : nullptr;
  }
  bool Tinted(int node) {
    return Shown(node)->GetComponent<Image>()->color == TalentsManagerUi::kNextChoiceTint;
  }
  void Open() {
    t.Step();
    ui->OpenTallentManager();
  }
  TalentsManager* manager;
  TalentsManagerUi* ui;
};

TEST(TalentsTest, AFreshTreeShowsTheFirstNodeOnlyAndUnlockingShowsTheChildrenTinted) {
  TalentStage s;
  s.Open();
  ASSERT_NE(s.Shown(0), nullptr);
  EXPECT_FALSE(s.Tinted(0));  // its own parent (itself) is locked
  for (int i : {1, 2, 3}) EXPECT_EQ(s.Shown(i), nullptr) << i;

  s.ui->SelectNode(0);
  EXPECT_EQ(s.ui->_StatsText->text, "Node 0\nHits harder");
  EXPECT_TRUE(s.ui->_StatsOkButton->GetEntity().ActiveSelf());
  s.ui->_StatsOkButton->Click();
  s.t.Step();
  EXPECT_TRUE(s.manager->_Data._Tallents[0]._Unlocked);
  EXPECT_FALSE(s.Tinted(0));
  for (int i : {1, 2}) {
    ASSERT_NE(s.Shown(i), nullptr) << i;
    EXPECT_TRUE(s.Tinted(i)) << i;
  }
  EXPECT_EQ(s.Shown(3), nullptr);
  // An unlocked node's panel has no OK button.
  s.ui->SelectNode(0);
  EXPECT_FALSE(s.ui->_StatsOkButton->GetEntity().ActiveSelf());

  s.ui->SelectNode(1);
  s.ui->_StatsOkButton->Click();
  s.t.Step();
  EXPECT_FALSE(s.Tinted(1));
  EXPECT_TRUE(s.Tinted(2));  // still the next choice until unlocked itself
  ASSERT_NE(s.Shown(3), nullptr);
  EXPECT_TRUE(s.Tinted(3));
}

TEST(TalentsTest, TheSectionRoundTripsAndAShortOrDamagedListIsMended) {
  std::string saved;
  {
    TalentStage s;
    s.t.Step();
    s.manager->_Data._Tallents[0]._Unlocked = true;
    s.manager->_Data._Tallents[2]._Unlocked = true;
    s.game->_BeforSave.Invoke();
    saved = s.game->_Data.GetExtraData("TallentManager");
    EXPECT_EQ(saved, R"({"_Tallents":[{"_Unlocked":true},{"_Unlocked":false},{"_Unlocked":true},)"
                     R"({"_Unlocked":false}]})");
  }
  {
    TalentStage s;
    s.game->_Data.SetExtraData("TallentManager", saved);
    s.Open();
    EXPECT_TRUE(s.manager->IsUnlocked(2));
    EXPECT_EQ(s.Shown(3), nullptr);  // node 1, its parent, is locked
  }
  {
    // Saved before nodes were added: the new ones start locked and the screen builds them all.
    TalentStage s;
    s.game->_Data.SetExtraData("TallentManager", R"({"_Tallents":[{"_Unlocked":true}]})");
    s.Open();
    ASSERT_EQ(s.manager->_Data._Tallents.size(), 4u);
    EXPECT_TRUE(s.Tinted(1));
    EXPECT_TRUE(s.t.Faults().empty());
  }
  {
    TalentStage s;
    s.game->_Data.SetExtraData("TallentManager", "{\"_Tallents\":[{");
    s.Open();
    EXPECT_EQ(s.manager->_Data._Tallents.size(), 4u);
    EXPECT_FALSE(s.manager->IsUnlocked(0));
    EXPECT_EQ(s.game->_Data.GetExtraData("TallentManager.damaged"), "{\"_Tallents\":[{");
    EXPECT_TRUE(s.t.Faults().empty());
  }
}

}  // namespace
}  // namespace Velmora

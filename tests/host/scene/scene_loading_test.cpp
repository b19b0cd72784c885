// Scene loads: requested and carried out at the end of the frame; kept entities survive; additive
// loads keep the active scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recorder.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using Testing::Recorder;
using Testing::TestWorld;
using Testing::TheJournal;

// Scenes here are build functions registered by name, and the entities they make carry a Recorder
// that notes its hooks in one shared journal. The tests load scenes, at once or at the end of a
// frame, and compare the journal's lines or what Find and FindAll return. The label travels
// through the journal, so it has to be set before AddComponent makes the recorder. As the journal
// outlives a test, it is cleared in SetUp and again just before the part being checked.
void AddRecorder(Entity& e, const std::string& label) {
  TheJournal().nextLabel = label;
  e.AddComponent<Recorder>();
}

class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheJournal().Clear();
    t->RegisterScene("One", [](World& w, Scene&) {
      AddRecorder(w.CreateEntity("Manager"), "manager");
      AddRecorder(w.CreateEntity("Crate"), "crate");
    });
    t->RegisterScene("Two", [](World& w, Scene&) { AddRecorder(w.CreateEntity("Door"), "door"); });
  }
  TestWorld t;
};

TEST_F(SceneLoadingTest, KeptEntitySurvivesWhileTheRestIsDestroyedWithDisableHooks) {
  ASSERT_TRUE(t->LoadSceneNow("One"));
  Entity* manager = t->Find("Manager");
  ASSERT_NE(manager, nullptr);
  t->KeepAlive(*manager);
  // A handle and not a pointer, since the crate is destroyed below and a handle can then still be
  // asked whether it is alive.
  Handle<Entity> crate(t->Find("Crate"));
  // Uses up the first-frame hooks, which would otherwise appear among the lines compared below.
  t.Step();
  TheJournal().Clear();

  t->LoadScene("Two");
  EXPECT_EQ(t->ActiveSceneName(), "One");  // only requested
  t.Step();
  EXPECT_EQ(t->ActiveSceneName(), "Two");
  EXPECT_FALSE(crate);
  EXPECT_EQ(t->Find("Manager"), manager);
  // The old scene still gets its whole frame. Then the crate is torn down before the door is
  // created, and the loaded hook reaches the kept manager as well as the newcomer.
  EXPECT_THAT(TheJournal().lines,
              ElementsAre("manager:frame", "crate:frame", "manager:late", "crate:late",
                          "crate:disable", "crate:destroy", "door:create", "door:enable",
                          "manager:loaded Two", "door:loaded Two"));
}

TEST_F(SceneLoadingTest, AdditiveLoadKeepsTheActiveSceneAndFiresSceneLoaded) {
  std::vector<std::string> loaded;
  t->SceneLoaded.Add([&](const std::string& name) { loaded.push_back(name); });
  t->LoadSceneNow("One");
  t->LoadSceneNow("Two", LoadMode::Additive);
  EXPECT_EQ(t->ActiveSceneName(), "One");
  EXPECT_EQ(t->LoadedScenes().size(), 2u);
  EXPECT_NE(t->Find("Crate"), nullptr);
  EXPECT_NE(t->Find("Door"), nullptr);
  EXPECT_THAT(loaded, ElementsAre("One", "Two"));
  // New root entities belong to the active scene.
  EXPECT_EQ(t->CreateEntity("Fresh").GetScene()->Name(), "One");
}

TEST_F(SceneLoadingTest, UnknownSceneNameIsLoggedAndNothingChanges) {
  t->LoadSceneNow("One");
  // The call itself does not throw; the fault shows up in the log by the end of the step.
  t->LoadScene("Nowhere");
  t.Step();
  EXPECT_EQ(t->ActiveSceneName(), "One");
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_NE(t.Faults()[0].find("Nowhere"), std::string::npos);
}

TEST_F(SceneLoadingTest, FindByNameAndPathAndFindAllInADocumentedOrder) {
  t->LoadSceneNow("One");
  // Panel goes under Manager after Crate was made, so creation order and tree order differ.
  Entity& panel = t->CreateEntity("Panel", t->Find("Manager"));
  Entity& button = t->CreateEntity("Button", &panel);
  Entity& hidden = t->CreateEntity("Hidden", &panel);
  hidden.SetActive(false);
  AddRecorder(button, "b");
  AddRecorder(hidden, "h");
  EXPECT_EQ(t->Find("Manager/Panel/Button"), &button);
  // A path may start below the root.
  EXPECT_EQ(t->Find("Panel/Button"), &button);
  // Inactive entities are not found by name.
  EXPECT_EQ(t->Find("Hidden"), nullptr);
  std::vector<std::string> labels;
  for (auto* r : t->FindAll<Recorder>()) labels.push_back(r->label);
  // Depth first through the tree: b, under Manager, comes before crate although it was added
  // later.
  EXPECT_THAT(labels, ElementsAre("manager", "b", "crate"));
  labels.clear();
  // With true, inactive entities take their place in the same order.
  for (auto* r : t->FindAll<Recorder>(true)) labels.push_back(r->label);
  EXPECT_THAT(labels, ElementsAre("manager", "b", "h", "crate"));
}

struct Farewell : Component {
  VELMORA_OBJECT(Farewell, Component)
  Handle<Entity> friendEntity;
  // Reading a handle whose entity is gone throws, so this note appears only if the friend still
  // exists when the hook runs.
  void OnDisable() override { TheJournal().Note("farewell:" + friendEntity->Name()); }
};

TEST_F(SceneLoadingTest, DisableHooksAtUnloadStillSeeTheirSceneAndTheWorldEndsCleanly) {
  t->LoadSceneNow("One");
  auto& farewell = t->Find("Crate")->AddComponent<Farewell>();
  // Manager was made before Crate, so a teardown that finished one entity at a time in that order
  // would lose the friend first.
  farewell.friendEntity = *t->Find("Manager");
  TheJournal().Clear();
  t->LoadSceneNow("Two");
  EXPECT_THAT(TheJournal().Of("farewell"), ElementsAre("Manager"));
  EXPECT_TRUE(t.Faults().empty());

  {
    TestWorld other;
    other->CreateEntity("Manager");
    other->CreateEntity("Crate").AddComponent<Farewell>().friendEntity = *other->Find("Manager");
    // Emptied last, so whatever the journal holds after the block comes from the world's
    // destructor.
    TheJournal().Clear();
  }  // the world's end runs the disable hook while the friend still exists
  EXPECT_THAT(TheJournal().Of("farewell"), ElementsAre("Manager"));
}

}  // namespace
}  // namespace Velmora

/*
 * Checks that no source file includes a header from a layer above its own. The order comes from
 * docs/architecture.md, so a change there changes what is allowed. One test pins the shape of the
 * parsed order, one runs the check over the real source tree and expects no message, and one runs
 * it on a small temporary tree with known faults, which shows that an empty result is not just a
 * check that finds nothing.
 */
#include "support/layer_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace Velmora::Testing {
namespace {

const std::filesystem::path kSource = VELMORA_SOURCE_DIR;

LayerOrder TheOrder() { return ReadLayerOrder(kSource / "docs/architecture.md"); }

TEST(LayerOrder, TheDocumentedOrderStartsWithTheHostAndIsOneLayerPerTopFolder) {
  const LayerOrder order = TheOrder();
  ASSERT_GE(order.size(), 10u);
  EXPECT_EQ(order.front(), "host/");
  EXPECT_EQ(order[1], "core/");
  // Top-level folders only, so the folders themselves can never include each other in a circle.
  for (const std::string& layer : order) EXPECT_EQ(layer.find('/'), layer.size() - 1) << layer;
  // LayerOf gives a position that grows upwards from host/ at 0, and only the top folder of the
  // path counts, however deep the file lies.
  EXPECT_LT(LayerOf(order, "core/game/game_manager.h"), LayerOf(order, "combat/x.h"));
  EXPECT_GT(LayerOf(order, "progression/inventory/x.h"), LayerOf(order, "enemies/x.h"));
  EXPECT_EQ(LayerOf(order, "nowhere/x.h"), -1);
}

TEST(LayerOrder, NoSourceFileIncludesALayerAboveItsOwn) {
  EXPECT_THAT(CheckLayerOrder(kSource / "src/velmora", TheOrder()), ::testing::IsEmpty());
}

// The check itself, on a small tree with one wrong include and one stray folder.
TEST(LayerOrder, AWrongIncludeIsReportedWithItsFileLineAndHeader) {
  // The process id keeps test processes running at the same time out of each other's tree.
  const auto root = std::filesystem::path(::testing::TempDir()) /
                    ("velmora-layers-" + std::to_string(getpid()));
  // Files left by a run that stopped early would add messages to the exact list expected below.
  std::filesystem::remove_all(root);
  auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  write("core/ok.h", "#include \"velmora/host/scene/world.h\"\n");
  // Both includes are allowed: one stays in combat/ (2), the other goes down to core/ (1).
  write("combat/hit.cpp", "#include \"velmora/combat/hit.h\"\n#include \"velmora/core/ok.h\"\n");
  write("core/bad.cpp", "// the foundation must not know characters\n"
                        "#include \"velmora/combat/character/base_character.h\"\n");
  write("stray/x.h", "\n");
  const LayerOrder order = {"host/", "core/", "combat/"};
  EXPECT_THAT(CheckLayerOrder(root, order),
              ::testing::ElementsAre("core/bad.cpp:2: includes "
                                     "\"velmora/combat/character/base_character.h\" (layer "
                                     "combat/), above its own layer core/",
                                     "stray/x.h: in no layer of docs/architecture.md"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Velmora::Testing

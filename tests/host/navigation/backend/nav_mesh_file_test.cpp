// Baked navigation mesh files: a saved mesh loads back into another world and paths the same; a
// damaged, truncated, foreign or inconsistent file is refused with a fault and the mesh stays.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;
using Testing::TestWorld;

std::vector<char> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteAll(const fs::path& p, const std::vector<char>& bytes) {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before a later Load reads it.
  std::ofstream(p, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
// The file format's checksum (FNV-1a over everything after the 16-byte header), for forging.
void Reseal(std::vector<char>& bytes) {
  // Needs at least 16 bytes, because the sum is written to bytes 12 to 15 whatever the size. It
  // goes in lowest byte first.
  uint32_t h = 2166136261u;
  // The cast to unsigned keeps a negative char such as 0xff from sign-extending and flipping the
  // upper 24 bits of the hash.
  for (size_t i = 16; i < bytes.size(); ++i) h = (h ^ static_cast<uint8_t>(bytes[i])) * 16777619u;
  for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<char>(h >> (8 * i));
}

class NavMeshFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("velmora_navmesh_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    file = (dir / "level.navmesh").string();
    Entity& floor = t.Make("Floor");
    // Centred at y -0.5 and 1 high, so the walkable top lies at y 0. The wall then covers x 8..12
    // and z 3..17, leaving a 3-wide passage at each end.
    floor.GetTransform().SetPosition({10, -0.5f, 10});
    floor.AddComponent<NavMeshSurface>()._Size = {20, 1, 20};
    Entity& wall = t.Make("Wall");
    wall.GetTransform().SetPosition({10, 1, 10});
    wall.AddComponent<NavMeshObstacle>()._Size = {4, 2, 14};
    t.Make("Settings").AddComponent<NavMeshSettings>()._AgentRadius = 0.4f;
    ASSERT_TRUE(t->GetService<NavigationMesh>().Build());
    t->GetService<NavigationMesh>().Save(file);
  }
  // Runs even when an assertion in SetUp fails, so the directory does not outlive the test.
  void TearDown() override { fs::remove_all(dir); }

  TestWorld t;
  fs::path dir;
  std::string file;
};

TEST_F(NavMeshFileTest, ASavedMeshLoadsIntoAnotherWorldAndFindsTheSamePaths) {
  std::vector<Vector3> expected, corners;
  ASSERT_TRUE(t->GetService<NavigationMesh>().FindPath({2, 0, 10}, {18, 0, 10}, expected));
  EXPECT_FALSE(fs::exists(file + ".tmp"));

  // With no surfaces or settings of its own, this world can get the polygons and the 0.4 radius
  // only from the file.
  TestWorld other;  // no surfaces at all
  NavigationMesh& nav = other->GetService<NavigationMesh>();
  nav.Load(file);
  EXPECT_TRUE(nav.IsBuilt());
  EXPECT_FLOAT_EQ(nav.Settings().agentRadius, 0.4f);
  ASSERT_TRUE(nav.FindPath({2, 0, 10}, {18, 0, 10}, corners));
  EXPECT_EQ(corners, expected);
  EXPECT_EQ(nav.PolygonCount(), t->GetService<NavigationMesh>().PolygonCount());
}

TEST_F(NavMeshFileTest, BadFilesAreRefusedWithAFaultAndTheCurrentMeshStays) {
  const std::vector<char> good = ReadAll(file);
  // Keeps the fixed offsets used below inside the buffer, and puts the middle byte past the
  // 16-byte header, in the part the checksum covers.
  ASSERT_GT(good.size(), 100u);
  struct Case {
    const char* label;
    std::function<void(std::vector<char>&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"a flipped byte", [](auto& b) { b[b.size() / 2] ^= 0x10; }, "damaged"},
      {"cut short", [](auto& b) { b.erase(b.end() - 7, b.end()); }, "truncated"},
      {"empty", [](auto& b) { b.clear(); }, "not a navigation mesh file"},
      {"another format", [](auto& b) { b[0] = 'X'; }, "not a navigation mesh file"},
      {"a newer version", [](auto& b) { b[4] = 2; }, "version 2"},
      // Sealed again after the change: only the tile check can tell.
      {"a tile whose counts lie",
       [](auto& b) {
         // The tile starts at byte 44, after the 16-byte header and 28 more bytes, so this raises
         // the byte at 68.
         b[16 + 28 + 24] += 1;
         Reseal(b);
       },
       "bad navigation tile"},
      {"a polygon pointing past the vertices",
       [](auto& b) {
         // First polygon, first vertex index: after the settings, the tile size, the header and
         // the vertices (read from the header's vertex count).
         const size_t tile = 16 + 28;
         int vertCount;
         std::memcpy(&vertCount, &b[tile + 28], 4);
         // Each vertex takes 12 bytes, and 4 bytes of the polygon precede its first index. With 10
         // vertices that is 44 + 100 + 120 + 4 = 268. The two 0xff bytes make the index 65535.
         const size_t poly = tile + 100 + 12 * static_cast<size_t>(vertCount) + 4;
         b[poly] = static_cast<char>(0xff);
         b[poly + 1] = static_cast<char>(0xff);
         Reseal(b);
       },
       "bad polygon"},
  };
  TestWorld other;
  NavigationMesh& nav = other->GetService<NavigationMesh>();
  // A good mesh has to be in place first, or the count compared after each refusal would prove
  // nothing.
  nav.Load(file);
  const size_t polygons = nav.PolygonCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<char> bytes = good;
    c.spoil(bytes);
    const std::string spoiled = (dir / "spoiled.navmesh").string();
    WriteAll(spoiled, bytes);
    try {
      nav.Load(spoiled);
      // Records the failure without throwing, so the polygon count is still checked and the
      // remaining cases run.
      ADD_FAILURE() << "loaded";
    } catch (const Fault& f) {
      EXPECT_NE(std::string(f.what()).find(c.message), std::string::npos) << f.what();
      EXPECT_NE(std::string(f.what()).find("spoiled.navmesh"), std::string::npos);
    }
    EXPECT_EQ(nav.PolygonCount(), polygons);
  }
  EXPECT_THROW(nav.Load((dir / "missing.navmesh").string()), Fault);
  // Nothing was built or loaded here, so Save has no mesh to write and must throw.
  TestWorld empty;
  EXPECT_THROW(empty->GetService<NavigationMesh>().Save((dir / "none.navmesh").string()), Fault);
}

}  // namespace
}  // namespace Velmora

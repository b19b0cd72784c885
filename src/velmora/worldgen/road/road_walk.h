#pragma once
// The self-avoiding walk of the road generator, kept in a header so tools and benchmarks can lay
// roads without a world.
#include <cstdint>
#include <unordered_set>

#include <vector>

#include "velmora/host/math/types.h"
#include "velmora/host/random/random.h"

namespace Velmora {

namespace RoadWalk {
inline uint64_t CellKey(int x, int z) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}
// A free neighbour is drawn at random; after this many draws that all hit taken cells, the first
// free one in step order is taken, so a walk never spins on an unlucky source.
constexpr int kDrawsBeforeFallback = 64;
constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// No road is ever longer than this, whatever the count says: a mistyped count must not take the
// frame and the memory with it.
constexpr int kTileLimit = 100000;

// The walk's grid points from (0, 0, 0), drawing from `random`, with the tile count read again
// through `maxTiles()` at every step. Ends early, and sets `stuck`, when it winds into a pocket.
template <class MaxTiles>
std::vector<Vector3> Lay(Random& random, MaxTiles&& maxTiles, bool* stuck = nullptr) {
  std::vector<Vector3> points;
  std::unordered_set<uint64_t> taken;
  if (stuck) *stuck = false;
  int x = 0;
  int z = 0;
  // The counter is compared as a float, so 5.5 tiles lays six points.
  float counter = 0;
  while (counter < maxTiles() && points.size() < static_cast<size_t>(kTileLimit)) {
    if (points.empty()) {
      points.emplace_back(0, 0, 0);
      taken.insert(CellKey(0, 0));
      counter += 1;
      continue;
    }
    bool free[4];
    bool any = false;
    for (int s = 0; s < 4; ++s) {
      free[s] = !taken.count(CellKey(x + kSteps[s][0], z + kSteps[s][1]));
      any = any || free[s];
    }
    if (!any) {
      // Wound into a pocket: the road ends here, whatever the count still asks for.
      if (stuck) *stuck = true;
      break;
    }
    int step = -1;
    for (int draw = 0; draw < kDrawsBeforeFallback && step < 0; ++draw) {
      const int pick = random.Range(0, 4);
      if (free[pick]) step = pick;
    }
    for (int s = 0; step < 0; ++s) {
      if (free[s]) step = s;
    }
    x += kSteps[step][0];
    z += kSteps[step][1];
    points.emplace_back(static_cast<float>(x), 0.f, static_cast<float>(z));
    taken.insert(CellKey(x, z));
    counter += 1;
  }
  return points;
}

}  // namespace RoadWalk
}  // namespace Velmora

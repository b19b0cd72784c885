/*
 * Supplies the random source, index clamping and recursion limits used while values are read. The
 * two counters are shared by all the guards of a thread: each DepthGuard raises them on
 * construction and lowers them when its scope ends, also when an exception unwinds it.
 */
#include "velmora/core/values/value_reading.h"

#include <cmath>
#include <string>

#include "velmora/host/core/fault.h"
#include "velmora/host/scene/world.h"

namespace Velmora::ValueReading {
namespace {
thread_local int g_depth = 0;
thread_local int g_hops = 0;
}  // namespace

Random& SharedRandom() {
  World* world = World::Current();
  if (!world) throw Fault("no world is running, so there is no random source to draw from");
  return world->GetRandom();
}

long long TruncatedClampedIndex(float index, size_t count) {
  const long long last = count == 0 ? 0 : static_cast<long long>(count) - 1;
  // Compared as floats first: converting NaN or a huge float to an integer is undefined.
  if (!(index > 0)) return 0;
  // Settles huge values and infinity before the cast. With count 5, last is 4: 9.0 gives 4, while
  // 3.7 goes on and is truncated to 3.
  if (index >= static_cast<float>(last)) return last;
  return static_cast<long long>(std::trunc(index));
}

long long ClampedIndex(long long index, size_t count) {
  const long long last = count == 0 ? 0 : static_cast<long long>(count) - 1;
  if (index < 0) return 0;
  return index > last ? last : index;
}

// Both limits are tested before either counter moves, because a constructor that throws gets no
// destructor call to undo the increments.
DepthGuard::DepthGuard(const char* what, Level level) : hop_(level == Level::Hop) {
  if (hop_ && g_hops >= kMaxHops) {
    throw Fault(std::string(what) + " reads itself through a loop of references (more than " +
                std::to_string(kMaxHops) + " hops)");
  }
  if (g_depth >= kMaxDepth) {
    throw Fault(std::string(what) + " reads through more than " + std::to_string(kMaxDepth) +
                " nested levels");
  }
  ++g_depth;
  if (hop_) ++g_hops;
}

DepthGuard::~DepthGuard() {
  --g_depth;
  if (hop_) --g_hops;
}

}  // namespace Velmora::ValueReading

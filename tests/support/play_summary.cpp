/*
 * Joins three readings of the world into one line, so two plays compare as plain strings and a
 * mismatch shows which reading differs.
 */
#include "support/play_summary.h"

#include "velmora/host/format/number_format.h"
#include "velmora/host/scene/state_hash.h"

namespace Velmora::Testing {

std::string PlaySummary(const World& world) {
  return "frames " + FormatNumber(static_cast<long long>(world.GetTime().FrameCount())) +
         ", live entities " + FormatNumber(static_cast<long long>(world.LiveEntityCount())) +
         ", state " + StateHashText(world);
}

}  // namespace Velmora::Testing

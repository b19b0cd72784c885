#pragma once
// What a scenario compares between two plays of one recording: frames, live entities and the hash
// of the world's state.
#include <string>

#include "velmora/host/scene/world.h"

namespace Velmora::Testing {

std::string PlaySummary(const World& world);

}  // namespace Velmora::Testing

#pragma once
// Internal: one Detour tile built by Recast from the scene's walkable geometry.
#include <cstdint>
#include <string>
#include <vector>

#include "velmora/host/navigation/nav_geometry.h"

namespace Velmora::detail {

// The tile's bytes, or nothing with `error` saying why.
std::vector<uint8_t> BuildNavTile(const NavInput& input, const NavMeshBuildSettings& settings,
                                  std::string& error);

}  // namespace Velmora::detail

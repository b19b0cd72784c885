#pragma once
// Internal: the baked navigation mesh file. Little-endian:
//   "VNAV", u32 version, u32 payload size, u32 FNV-1a checksum of the payload,
//   payload = 6 x f32 build settings, u32 tile size, the Detour tile.
#include <cstdint>
#include <string>
#include <vector>

#include "velmora/host/navigation/nav_mesh_components.h"

namespace Velmora::detail {

inline constexpr uint32_t kNavMeshFileVersion = 1;

struct NavMeshFile {
  NavMeshBuildSettings settings;
  std::vector<uint8_t> tile;
};

// Written to a temporary file and renamed over the old one. Throws Fault when it cannot be written.
void WriteNavMeshFile(const std::string& path, const NavMeshFile& file);
// Throws Fault naming the file and what is wrong with it.
NavMeshFile ReadNavMeshFile(const std::string& path);
// Throws Fault unless the tile's counts and indices are consistent with its size, so Detour never
// reads outside it.
void CheckTile(const std::vector<uint8_t>& tile);

}  // namespace Velmora::detail

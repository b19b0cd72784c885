/*
 * Saves a baked navigation mesh with its build settings and loads it back after checking it.
 * Writing builds the payload first, because the header in front carries its size and checksum.
 * Reading works from the outside in: magic, version, size, checksum, settings and at last the
 * tile, where each step relies on the ones before it. A matching checksum only shows that the
 * bytes are unchanged, so CheckTile still examines the structure inside. Failures surface as
 * Fault.
 */
#include "velmora/host/navigation/backend/nav_mesh_file.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "velmora/host/core/fault.h"

namespace Velmora::detail {
namespace {

constexpr char kMagic[4] = {'V', 'N', 'A', 'V'};
// The magic fills bytes 0 to 3; version, payload size and checksum follow at offsets 4, 8 and 12.
constexpr size_t kHeaderSize = 16;
constexpr size_t kSettingsSize = 6 * 4;

uint32_t Checksum(const uint8_t* data, size_t size) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  // Lowest byte first whatever the host's own order: 0x01020304 is stored as 04 03 02 01.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutF32(std::vector<uint8_t>& out, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(out, v);
}
uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
float GetF32(const uint8_t* p) {
  const uint32_t v = GetU32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

[[noreturn]] void Bad(const std::string& path, const std::string& why) {
  throw Fault("navigation mesh file \"" + path + "\": " + why);
}

}  // namespace

// Follows the sections in Detour's order: header, vertices, polygons, links, detail meshes, detail
// vertices, detail triangles, tree nodes. p must advance by the aligned size of each section, or
// every later check reads the wrong bytes.
void CheckTile(const std::vector<uint8_t>& tile) {
  auto bad = [](const char* why) { throw Fault(std::string("bad navigation tile: ") + why); };
  if (tile.size() < sizeof(dtMeshHeader)) bad("too short");
  dtMeshHeader h;
  std::memcpy(&h, tile.data(), sizeof(h));
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) bad("not a Detour tile");
  // At most 4194304 of anything, which keeps the byte size of each section within the int that
  // dtAlign4 works in.
  constexpr int kLimit = 1 << 22;
  for (int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount,
                h.detailTriCount, h.bvNodeCount}) {
    if (n < 0 || n > kLimit) bad("impossible counts");
  }
  // One detail mesh per polygon is also what lets the detail loop below index polys with i.
  if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount || h.detailMeshCount != h.polyCount) {
    bad("unexpected layout");
  }
  const long long size =
      dtAlign4(sizeof(dtMeshHeader)) + dtAlign4(sizeof(float) * 3 * h.vertCount) +
      dtAlign4(sizeof(dtPoly) * h.polyCount) + dtAlign4(sizeof(dtLink) * h.maxLinkCount) +
      dtAlign4(sizeof(dtPolyDetail) * h.detailMeshCount) +
      dtAlign4(sizeof(float) * 3 * h.detailVertCount) + dtAlign4(4 * h.detailTriCount) +
      dtAlign4(sizeof(dtBVNode) * h.bvNodeCount);
  if (size != static_cast<long long>(tile.size())) bad("size does not match its counts");
  const uint8_t* p =
      tile.data() + dtAlign4(sizeof(dtMeshHeader)) + dtAlign4(sizeof(float) * 3 * h.vertCount);
  std::vector<dtPoly> polys(h.polyCount);
  // Copied into typed storage, so reading the fields does not depend on how p is aligned.
  std::memcpy(polys.data(), p, sizeof(dtPoly) * h.polyCount);
  // The links are stepped over unread; Detour fills that space when it adds the tile.
  p += dtAlign4(sizeof(dtPoly) * h.polyCount) + dtAlign4(sizeof(dtLink) * h.maxLinkCount);
  for (const dtPoly& poly : polys) {
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON ||
        poly.getType() != DT_POLYTYPE_GROUND) {
      bad("bad polygon");
    }
    for (int k = 0; k < poly.vertCount; ++k) {
      // A neighbour is stored as its index plus one, with 0 for none, so with 10 polygons the
      // value 10 is valid and names the last. With DT_EXT_LINK set it is not an index at all.
      const int nei = poly.neis[k];
      if (poly.verts[k] >= h.vertCount || (!(nei & DT_EXT_LINK) && nei > h.polyCount)) {
        bad("bad polygon");
      }
    }
  }
  std::vector<dtPolyDetail> details(h.detailMeshCount);
  std::memcpy(details.data(), p, sizeof(dtPolyDetail) * h.detailMeshCount);
  p += dtAlign4(sizeof(dtPolyDetail) * h.detailMeshCount) +
       dtAlign4(sizeof(float) * 3 * h.detailVertCount);
  const uint8_t* tris = p;
  for (int i = 0; i < h.detailMeshCount; ++i) {
    const dtPolyDetail& d = details[i];
    if (d.vertBase + d.vertCount > static_cast<unsigned>(h.detailVertCount) ||
        d.triBase + d.triCount > static_cast<unsigned>(h.detailTriCount)) {
      bad("bad detail mesh");
    }
    for (unsigned t = d.triBase; t < d.triBase + d.triCount; ++t) {
      for (int k = 0; k < 3; ++k) {
        // A detail triangle takes four bytes, three corner indices and a flag byte. Low indices
        // mean the polygon's own corners and the rest its detail vertices: 5 corners and 2 detail
        // vertices allow 0 to 6.
        if (tris[4 * t + k] >= polys[i].vertCount + d.vertCount) bad("bad detail mesh");
      }
    }
  }
  p += dtAlign4(4 * h.detailTriCount);
  std::vector<dtBVNode> nodes(h.bvNodeCount);
  std::memcpy(nodes.data(), p, sizeof(dtBVNode) * h.bvNodeCount);
  for (int i = 0; i < h.bvNodeCount; ++i) {
    // A value of 0 or more is a leaf's polygon index. A negative one says how far to jump to skip
    // the subtree: -4 at node 3 leads to node 7. Landing exactly on bvNodeCount ends the walk.
    const int n = nodes[i].i;
    if (n >= h.polyCount || (n < 0 && i - n > h.bvNodeCount)) bad("bad bounding volume tree");
  }
}

void WriteNavMeshFile(const std::string& path, const NavMeshFile& file) {
  std::vector<uint8_t> payload;
  const NavMeshBuildSettings& s = file.settings;
  // ReadNavMeshFile fills its fields array in this same order; changing one side alone would swap
  // settings without any error.
  for (float f :
       {s.agentRadius, s.agentHeight, s.agentClimb, s.maxSlope, s.cellSize, s.cellHeight}) {
    PutF32(payload, f);
  }
  PutU32(payload, static_cast<uint32_t>(file.tile.size()));
  payload.insert(payload.end(), file.tile.begin(), file.tile.end());
  std::vector<uint8_t> bytes(kMagic, kMagic + 4);
  PutU32(bytes, kNavMeshFileVersion);
  PutU32(bytes, static_cast<uint32_t>(payload.size()));
  PutU32(bytes, Checksum(payload.data(), payload.size()));
  bytes.insert(bytes.end(), payload.begin(), payload.end());

  const std::string temporary = path + ".tmp";
  {
    // The block closes the stream before the rename, since Windows may refuse to rename an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Pushes out buffered bytes so that a late failure, such as a full disk, shows in the test
    // below.
    out.flush();
    if (!out) Bad(path, "could not be written");
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    // Passing ec keeps a failed removal from throwing in place of the Fault below.
    std::filesystem::remove(temporary, ec);
    Bad(path, "could not be written");
  }
}

NavMeshFile ReadNavMeshFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Bad(path, "could not be opened");
  // The extra parentheses stop this from being parsed as a function declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    Bad(path, "not a navigation mesh file");
  }
  const uint32_t version = GetU32(&bytes[4]);
  if (version != kNavMeshFileVersion) {
    Bad(path, "version " + std::to_string(version) + ", this build reads version " +
                  std::to_string(kNavMeshFileVersion));
  }
  const uint32_t payloadSize = GetU32(&bytes[8]);
  // The size test above keeps the subtraction from wrapping. The minimum of 28 bytes, 24 of
  // settings and 4 of tile size, covers the fixed reads below.
  if (payloadSize != bytes.size() - kHeaderSize || payloadSize < kSettingsSize + 4) {
    Bad(path, "truncated or padded");
  }
  const uint8_t* payload = bytes.data() + kHeaderSize;
  if (Checksum(payload, payloadSize) != GetU32(&bytes[12]))
    Bad(path, "damaged (checksum mismatch)");
  NavMeshFile file;
  NavMeshBuildSettings& s = file.settings;
  float* fields[] = {&s.agentRadius, &s.agentHeight, &s.agentClimb,
                     &s.maxSlope,    &s.cellSize,    &s.cellHeight};
  for (int i = 0; i < 6; ++i) *fields[i] = GetF32(payload + 4 * i);
  const uint32_t tileSize = GetU32(payload + kSettingsSize);
  if (tileSize != payloadSize - kSettingsSize - 4) Bad(path, "damaged (tile size)");
  file.tile.assign(payload + kSettingsSize + 4, payload + payloadSize);
  try {
    // Rethrown through Bad so that the message also names the file.
    CheckTile(file.tile);
  } catch (const Fault& f) {
    Bad(path, f.what());
  }
  return file;
}

}  // namespace Velmora::detail

// Bullet's heap: every block Bullet asks for (pair algorithms, pair caches, broadphase proxies and
// tree nodes, arrays, and every Bullet object made with new) comes from free lists of a few sizes
// that keep what is given back. A pair that starts, a volume switched on, or a body rebuilt then
// reuses the blocks of one that went before, instead of reaching the C heap each time.
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "velmora/host/physics3d/backend/bullet_pools.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_BULLET_FREE_LISTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_BULLET_FREE_LISTS 0
#endif
#endif
#ifndef VELMORA_BULLET_FREE_LISTS
#define VELMORA_BULLET_FREE_LISTS 1
#endif

namespace Velmora::detail {
#if VELMORA_BULLET_FREE_LISTS
namespace {

// Each block starts with this header; the block handed out follows it, 16-byte aligned.
struct alignas(16) BulletBlockHeader {
  uint64_t mark;
  uint32_t sizeClass;
};
static_assert(sizeof(BulletBlockHeader) == 16);

constexpr uint64_t kBulletBlockMark = 0x56656c6d42756c6cull;
constexpr uint32_t kSmallestBulletClass = 4;  // 16 bytes
constexpr uint32_t kLargestBulletClass = 20;  // 1 MiB; larger blocks go straight to the C heap
constexpr uint32_t kUnpooledBulletClass = 0;
constexpr size_t kBulletSlabBlocks = 64;
constexpr size_t kBulletSlabBytes = 256 * 1024;

struct BulletFreeLists {
  std::mutex mutex;
  void* heads[kLargestBulletClass + 1] = {};
};

BulletFreeLists& TheBulletFreeLists() {
  // Never destroyed: Bullet objects may outlive every other static.
  static BulletFreeLists* lists = new BulletFreeLists();
  return *lists;
}

uint32_t BulletSizeClass(size_t size) {
  uint32_t c = kSmallestBulletClass;
  while (c <= kLargestBulletClass && (size_t{1} << c) < size) ++c;
  return c <= kLargestBulletClass ? c : kUnpooledBulletClass;
}

void* NewBulletBlock(size_t bytes, uint32_t sizeClass) {
  auto* header = static_cast<BulletBlockHeader*>(std::malloc(sizeof(BulletBlockHeader) + bytes));
  if (!header) return nullptr;
  header->mark = kBulletBlockMark;
  header->sizeClass = sizeClass;
  return header + 1;
}

void* AllocateForBullet(size_t size) {
  const uint32_t c = BulletSizeClass(size);
  if (c == kUnpooledBulletClass) return NewBulletBlock(size, c);
  const size_t bytes = size_t{1} << c;
  BulletFreeLists& lists = TheBulletFreeLists();
  std::lock_guard<std::mutex> lock(lists.mutex);
  if (!lists.heads[c]) {
    // A slab of blocks at a time: a count of pairs that creeps up takes the heap now and then,
    // not at every new peak. The blocks stay separate, each with its own header.
    const size_t slab =
        std::max<size_t>(1, std::min<size_t>(kBulletSlabBlocks, kBulletSlabBytes / bytes));
    auto* chunk = static_cast<char*>(std::malloc(slab * (sizeof(BulletBlockHeader) + bytes)));
    if (!chunk) return nullptr;
    for (size_t i = 0; i < slab; ++i) {
      auto* header =
          reinterpret_cast<BulletBlockHeader*>(chunk + i * (sizeof(BulletBlockHeader) + bytes));
      header->mark = kBulletBlockMark;
      header->sizeClass = c;
      *reinterpret_cast<void**>(header + 1) = lists.heads[c];
      lists.heads[c] = header + 1;
    }
  }
  void* block = lists.heads[c];
  lists.heads[c] = *static_cast<void**>(block);
  return block;
}

void FreeForBullet(void* block) {
  if (!block) return;
  auto* header = static_cast<BulletBlockHeader*>(block) - 1;
  // A block Bullet took before the lists were installed came from malloc itself.
  if (header->mark != kBulletBlockMark) {
    std::free(block);
    return;
  }
  if (header->sizeClass == kUnpooledBulletClass) {
    std::free(header);
    return;
  }
  BulletFreeLists& lists = TheBulletFreeLists();
  std::lock_guard<std::mutex> lock(lists.mutex);
  *static_cast<void**>(block) = lists.heads[header->sizeClass];
  lists.heads[header->sizeClass] = block;
}

}  // namespace
#endif

void InstallBulletMemory() {
#if VELMORA_BULLET_FREE_LISTS
  static std::once_flag once;
  std::call_once(once, [] { btAlignedAllocSetCustom(AllocateForBullet, FreeForBullet); });
#endif
}

}  // namespace Velmora::detail

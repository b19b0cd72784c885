/*
 * Supplies contact manifolds and collision algorithms from Bullet's own fixed pools first and from
 * growing pools once those are full, and widens the solver's scratch arrays before each solve. A
 * block carries no note of its source, so each release finds it by address and must return it to
 * the allocator it came from.
 */
#include "velmora/host/physics3d/backend/bullet_pools.h"

#include <LinearMath/btPoolAllocator.h>
#include <algorithm>

#include <new>

namespace Velmora::detail {

// Blocks must hold the free-list link and stay 16-byte aligned when laid end to end, so the size
// is rounded up to a multiple of 16: 100 becomes 112, and 1 becomes 16. blocksPerChunk must be at
// least 1, since Allocate() expects a new chunk to fill the free list.
GrowingPool::GrowingPool(size_t blockSize, size_t blocksPerChunk)
    : blockSize_((std::max(blockSize, sizeof(void*)) + 15) / 16 * 16),
      blocksPerChunk_(blocksPerChunk) {}

GrowingPool::~GrowingPool() {
  // Releases raw memory only; objects still living in the blocks get no destructor call.
  for (const Chunk& c : chunks_) ::operator delete(c.begin, std::align_val_t(16));
}

void* GrowingPool::Allocate() {
  if (!free_) {
    const size_t bytes = blockSize_ * blocksPerChunk_;
    char* begin = static_cast<char*>(::operator new(bytes, std::align_val_t(16)));
    chunks_.push_back({begin, begin + bytes});
    // Threaded from the last block to the first, so the head ends at the chunk's start and fresh
    // blocks go out in ascending address order.
    for (size_t i = blocksPerChunk_; i-- > 0;) Free(begin + i * blockSize_);
  }
  void* block = free_;
  free_ = *static_cast<void**>(block);
  return block;
}

// The link overwrites the block's first bytes, so the object must be destroyed beforehand. The
// block freed last is the next one handed out.
void GrowingPool::Free(void* block) {
  *static_cast<void**>(block) = free_;
  free_ = block;
}

bool GrowingPool::Owns(const void* block) const {
  const char* p = static_cast<const char*>(block);
  // Tells only that the address lies in a chunk, whether the block is in use or free. The cost
  // grows with the number of chunks, not blocks.
  for (const Chunk& c : chunks_) {
    if (p >= c.begin && p < c.end) return true;
  }
  return false;
}

PooledDispatcher::PooledDispatcher(btCollisionConfiguration* config)
    : btCollisionDispatcher(config),
      manifolds_(sizeof(btPersistentManifold)),
      algorithms_(static_cast<size_t>(config->getCollisionAlgorithmPool()->getElementSize())) {}

PooledDispatcher::~PooledDispatcher() = default;

btPersistentManifold* PooledDispatcher::getNewManifold(const btCollisionObject* a,
                                                       const btCollisionObject* b) {
  if (m_persistentManifoldPoolAllocator->getFreeCount() > 0) {
    return btCollisionDispatcher::getNewManifold(a, b);
  }
  // As Bullet does it, with the block from the growing pool.
  const btScalar breaking =
      (m_dispatcherFlags & CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD)
          ? btMin(a->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                  b->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold))
          : gContactBreakingThreshold;
  const btScalar processing =
      btMin(a->getContactProcessingThreshold(), b->getContactProcessingThreshold());
  auto* manifold = new (manifolds_.Allocate()) btPersistentManifold(a, b, 0, breaking, processing);
  // The manifold remembers its place in the dispatcher's array, which lets releaseManifold()
  // remove it without a search.
  manifold->m_index1a = m_manifoldsPtr.size();
  m_manifoldsPtr.push_back(manifold);
  return manifold;
}

void PooledDispatcher::releaseManifold(btPersistentManifold* manifold) {
  if (!manifolds_.Owns(manifold)) {
    btCollisionDispatcher::releaseManifold(manifold);
    return;
  }
  clearManifold(manifold);
  const int at = manifold->m_index1a;
  // Swap with the last entry, then shrink: releasing index 1 of 5 moves entry 4 into slot 1, and
  // its stored index must follow or its own release would remove the wrong manifold. Releasing the
  // last entry swaps it with itself.
  m_manifoldsPtr.swap(at, m_manifoldsPtr.size() - 1);
  m_manifoldsPtr[at]->m_index1a = at;
  m_manifoldsPtr.pop_back();
  manifold->~btPersistentManifold();
  manifolds_.Free(manifold);
}

void* PooledDispatcher::allocateCollisionAlgorithm(int size) {
  if (m_collisionAlgorithmPoolAllocator->getFreeCount() > 0 &&
      size <= m_collisionAlgorithmPoolAllocator->getElementSize()) {
    return m_collisionAlgorithmPoolAllocator->allocate(size);
  }
  // Larger requests than a pool block go to Bullet's aligned heap, which freeCollisionAlgorithm()
  // reaches when neither pool claims the address.
  if (static_cast<size_t>(size) <= algorithms_.BlockSize()) return algorithms_.Allocate();
  return btAlignedAlloc(static_cast<size_t>(size), 16);
}

void PooledDispatcher::freeCollisionAlgorithm(void* block) {
  if (m_collisionAlgorithmPoolAllocator->validPtr(block)) {
    m_collisionAlgorithmPoolAllocator->freeMemory(block);
  } else if (algorithms_.Owns(block)) {
    algorithms_.Free(block);
  } else {
    btAlignedFree(block);
  }
}

namespace {

// Room for `needed` elements, doubling: a creeping count reallocates a few times, not every step.
template <class T>
void Ensure(btAlignedObjectArray<T>& array, int needed) {
  // From a capacity of 100, needing 101 reserves 200, while needing 500 reserves exactly 500.
  if (array.capacity() < needed) array.reserve(btMax(needed, array.capacity() * 2));
}

}  // namespace

btScalar PooledSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds,
                                  btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                  btDispatcher* dispatcher) {
  // At most four points a manifold, each with a contact row and up to two friction rows (and a
  // rolling-friction pair when asked for).
  const int points = numManifolds * MANIFOLD_CACHE_SIZE;
  // Only capacity changes here; the base solver still sets the element counts. Ten manifolds give
  // 40 points, hence room for 40 contact rows and 80 friction rows.
  Ensure(m_tmpSolverBodyPool, numBodies + 1);
  Ensure(m_tmpSolverContactConstraintPool, points);
  Ensure(m_tmpSolverContactFrictionConstraintPool, points * 2);
  Ensure(m_orderTmpConstraintPool, points * 2);
  Ensure(m_orderFrictionConstraintPool, points * 2);
  Ensure(m_tmpConstraintSizesPool, numConstraints);
  return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                         constraints, numConstraints, info,
                                                         debugDrawer, dispatcher);
}

}  // namespace Velmora::detail

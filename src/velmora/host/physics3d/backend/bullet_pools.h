#pragma once
// Internal: Bullet's dispatcher and solver with storage that grows and is kept, so a scene
// allocates only when it grows beyond what it has needed before.
//  - Bullet keeps contact manifolds and collision algorithms in fixed pools and, once those run
//    out, allocates every further one on the heap (and frees it when the pair parts): in a crowd,
//    allocations on every step. The overflow here comes from chunks that are kept and reused.
//  - The solver sizes its scratch arrays to the exact count each step, so a count creeping up by
//    a few reallocates step after step. They are reserved here with room to spare.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace Velmora::detail {

// Fixed-size blocks carved from chunks that are never given back while the pool lives.
class GrowingPool {
 public:
  explicit GrowingPool(size_t blockSize, size_t blocksPerChunk = 1024);
  ~GrowingPool();
  GrowingPool(const GrowingPool&) = delete;
  GrowingPool& operator=(const GrowingPool&) = delete;

  void* Allocate();
  void Free(void* block);
  bool Owns(const void* block) const;
  size_t BlockSize() const { return blockSize_; }

 private:
  struct Chunk {
    char* begin;
    char* end;
  };
  size_t blockSize_;
  size_t blocksPerChunk_;
  std::vector<Chunk> chunks_;
  void* free_ = nullptr;  // each free block holds the next
};

// Frees a Bullet object made in a GrowingPool: its destructor, then the block back to the pool.
template <class T>
struct PoolDelete {
  GrowingPool* pool = nullptr;
  void operator()(T* object) const {
    object->~T();
    pool->Free(object);
  }
};
template <class T>
using PoolPtr = std::unique_ptr<T, PoolDelete<T>>;

// A shape made in a pool (the small primitive ones) or on the heap (hulls and meshes).
struct ShapeDelete {
  GrowingPool* pool = nullptr;
  void operator()(btCollisionShape* shape) const {
    if (!pool) {
      delete shape;
      return;
    }
    shape->~btCollisionShape();
    pool->Free(shape);
  }
};
using ShapePtr = std::unique_ptr<btCollisionShape, ShapeDelete>;

class PooledDispatcher final : public btCollisionDispatcher {
 public:
  explicit PooledDispatcher(btCollisionConfiguration* config);
  ~PooledDispatcher() override;

  btPersistentManifold* getNewManifold(const btCollisionObject* a,
                                       const btCollisionObject* b) override;
  void releaseManifold(btPersistentManifold* manifold) override;
  void* allocateCollisionAlgorithm(int size) override;
  void freeCollisionAlgorithm(void* block) override;

 private:
  GrowingPool manifolds_;
  GrowingPool algorithms_;
};

class PooledSolver final : public btSequentialImpulseConstraintSolver {
 public:
  btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                      int numManifolds, btTypedConstraint** constraints, int numConstraints,
                      const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                      btDispatcher* dispatcher) override;
};

}  // namespace Velmora::detail

// Replaces the C allocator's entry points in the executable, so every heap allocation is seen:
// operator new (which calls malloc) and the libraries that call malloc directly (Bullet, Box2D,
// Detour). Each call is passed on to the C library's own functions.
#include "allocation_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_COUNTING_WORKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_COUNTING_WORKS 0
#endif
#endif
#ifndef VELMORA_COUNTING_WORKS
#define VELMORA_COUNTING_WORKS 1
#endif

namespace VelmoraBench {
namespace {

thread_local bool counting = false;
thread_local bool tracing = false;
thread_local bool inside = false;  // backtrace itself may allocate
thread_local long long counted = 0;

}  // namespace

void NoteAllocation() {
  if (!counting || inside) return;
  ++counted;
  if (!tracing) return;
  inside = true;
  void* frames[24];
  const int n = backtrace(frames, 24);
  static const char kMark[] = "---- allocation\n";
  (void)!write(2, kMark, sizeof kMark - 1);
  backtrace_symbols_fd(frames, n, 2);
  inside = false;
}

bool AllocationCounter::Works() { return VELMORA_COUNTING_WORKS != 0; }
void AllocationCounter::Start() {
  counted = 0;
  counting = true;
}
long long AllocationCounter::Stop() {
  counting = false;
  return counted;
}
long long AllocationCounter::Count() { return counted; }
void AllocationCounter::SetTracing(bool on) { tracing = on; }

}  // namespace VelmoraBench

#if VELMORA_COUNTING_WORKS
extern "C" {
void* __libc_malloc(size_t size) noexcept;
void* __libc_calloc(size_t count, size_t size) noexcept;
void* __libc_realloc(void* p, size_t size) noexcept;
void* __libc_memalign(size_t align, size_t size) noexcept;
void __libc_free(void* p) noexcept;

void* malloc(size_t size) noexcept {
  VelmoraBench::NoteAllocation();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
  VelmoraBench::NoteAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) noexcept {
  VelmoraBench::NoteAllocation();
  return __libc_realloc(p, size);
}
void* memalign(size_t align, size_t size) noexcept {
  VelmoraBench::NoteAllocation();
  return __libc_memalign(align, size);
}
void* aligned_alloc(size_t align, size_t size) noexcept {
  VelmoraBench::NoteAllocation();
  return __libc_memalign(align, size);
}
int posix_memalign(void** out, size_t align, size_t size) noexcept {
  VelmoraBench::NoteAllocation();
  void* p = __libc_memalign(align, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) noexcept { __libc_free(p); }
}
#endif

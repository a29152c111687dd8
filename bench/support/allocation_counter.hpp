#pragma once
// Counts every allocation of the program by replacing the global operator new. Include it in
// exactly one source file of a benchmark program: the replacements are definitions.

// The replaced operators pair malloc with free; the compiler cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {

inline std::atomic<long long> g_allocations{0};
// Allocations made on a thread while a CountingScope of its is open.
inline std::atomic<long long> g_scopedAllocations{0};
inline thread_local bool t_inScope = false;

inline long long allocationCount() {
  return g_allocations.load();
}
inline long long scopedAllocationCount() {
  return g_scopedAllocations.load();
}

// Marks the code whose allocations scopedAllocationCount() counts.
class CountingScope {
 public:
  CountingScope() { t_inScope = true; }
  ~CountingScope() { t_inScope = false; }
  CountingScope(const CountingScope&) = delete;
  CountingScope& operator=(const CountingScope&) = delete;
};

// A fighter of kind B whose own frame and physics-step ticks are counted.
template <class B>
class CountedTicks : public B {
 protected:
  void update() override {
    CountingScope scope;
    B::update();
  }
  void fixedUpdate() override {
    CountingScope scope;
    B::fixedUpdate();
  }
};

// What a stretch of frames allocated: inside counting scopes, and in all.
struct AllocationTally {
  long long scoped = 0;
  long long all = 0;
  AllocationTally& operator+=(const AllocationTally& other) {
    scoped += other.scoped;
    all += other.all;
    return *this;
  }
};

template <class Run>
AllocationTally countAllocations(Run&& run) {
  const long long scopedBefore = scopedAllocationCount();
  const long long allBefore = allocationCount();
  run();
  return {scopedAllocationCount() - scopedBefore, allocationCount() - allBefore};
}

inline void countAllocation() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (t_inScope) g_scopedAllocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace bench_support

void* operator new(std::size_t size) {
  bench_support::countAllocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  bench_support::countAllocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench_support::countAllocation();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  bench_support::countAllocation();
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

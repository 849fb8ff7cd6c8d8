#include "framework/ut_objectPool.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace qvt {

namespace {

// Blocks up to 1 MB are pooled (a lightning ray keeps all its points in itself).
constexpr std::size_t LARGEST_POOLED = std::size_t(1) << 20;

// Under the address sanitizer a returned block is poisoned until it is handed out again, so a
// use after delete of a pooled object is still reported.
class guardedPool : public std::pmr::memory_resource {
 public:
  guardedPool() : pool({0, LARGEST_POOLED}) {}

 private:
  void* do_allocate(std::size_t n, std::size_t align) override {
    void* p = pool.allocate(n, align);
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
    return p;
  }
  void do_deallocate(void* p, std::size_t n, std::size_t align) override {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(p, n);
#endif
    pool.deallocate(p, n, align);
  }
  bool do_is_equal(const std::pmr::memory_resource& o) const noexcept override { return this == &o; }

  std::pmr::synchronized_pool_resource pool;
};

}  // namespace

std::pmr::memory_resource* ut_objectPool() {
  // Never destroyed: objects may still be deleted while the program's statics go.
  static guardedPool* pool = new guardedPool();
  return pool;
}

}  // namespace qvt

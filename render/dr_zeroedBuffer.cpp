#include "render/dr_zeroedBuffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace qvt {

namespace {

// Under the address sanitizer the buffer comes from its allocator, which watches the bounds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool FROM_SYSTEM = false;
#else
constexpr bool FROM_SYSTEM = true;
#endif

constexpr size_t LARGE_PAGE = size_t(2) << 20;

}  // namespace

dr_zeroedBuffer::dr_zeroedBuffer(size_t size) {
  if (size == 0) return;
  void* p = nullptr;
  if (FROM_SYSTEM) {
    p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) p = nullptr;
    // Large pages where the system has them: a few faults instead of one per small page, which
    // the pool's threads would otherwise queue for at the same page table.
    else if (size >= LARGE_PAGE) madvise(p, size, MADV_HUGEPAGE);
  } else {
    p = std::calloc(size, 1);
  }
  if (!p) throw std::bad_alloc();
  bytes = static_cast<uint8_t*>(p);
  count = size;
}

dr_zeroedBuffer::~dr_zeroedBuffer() { release(); }

dr_zeroedBuffer::dr_zeroedBuffer(dr_zeroedBuffer&& other) noexcept
    : bytes(std::exchange(other.bytes, nullptr)), count(std::exchange(other.count, 0)) {}

dr_zeroedBuffer::dr_zeroedBuffer(const dr_zeroedBuffer& other) : dr_zeroedBuffer(other.count) {
  std::copy_n(other.bytes, count, bytes);
}

dr_zeroedBuffer& dr_zeroedBuffer::operator=(const dr_zeroedBuffer& other) {
  if (this != &other) *this = dr_zeroedBuffer(other);
  return *this;
}

dr_zeroedBuffer& dr_zeroedBuffer::operator=(dr_zeroedBuffer&& other) noexcept {
  if (this != &other) {
    release();
    bytes = std::exchange(other.bytes, nullptr);
    count = std::exchange(other.count, 0);
  }
  return *this;
}

void dr_zeroedBuffer::release() {
  if (!bytes) return;
  if (FROM_SYSTEM) munmap(bytes, count);
  else std::free(bytes);
  bytes = nullptr;
  count = 0;
}

}  // namespace qvt

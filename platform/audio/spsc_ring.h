#pragma once
// A fixed ring handing values from one producer thread to one consumer thread without locks or
// allocation: each side owns one index and only reads the other's.
#include <array>
#include <atomic>
#include <cstddef>

namespace qvt::eng {

template <class T, size_t N>
class SpscRing {
  static_assert(N >= 2 && (N & (N - 1)) == 0, "the capacity is a power of two");

 public:
  static constexpr size_t capacity() { return N; }

  // Producer: false (and nothing stored) when the ring is full.
  bool push(const T& v) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == N) return false;
    items_[tail & (N - 1)] = v;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Consumer: false when the ring is empty.
  bool pop(T& v) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    v = items_[head & (N - 1)];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

 private:
  std::array<T, N> items_{};
  // Apart, so the two threads do not fight over one cache line.
  alignas(64) std::atomic<size_t> head_{0};
  alignas(64) std::atomic<size_t> tail_{0};
};

}  // namespace qvt::eng

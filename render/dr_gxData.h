#pragma once
// The per-frame scratch arena for vertex and index arrays. Everything taken from it is valid until
// the next reset, which every game step does first.
#include <cstddef>
#include <cstdint>

namespace qvt {

class dr_gxData {
 public:
  static constexpr size_t SIZE = 524288;

  dr_gxData();
  ~dr_gxData();
  dr_gxData(const dr_gxData&) = delete;
  dr_gxData& operator=(const dr_gxData&) = delete;

  // n bytes, or null when they don't fit: the arena never hands out memory past its end.
  uint8_t* alloc(size_t n);
  void reset();

  size_t used() const { return size_t(nextFree - buffer); }
  size_t available() const { return SIZE - used(); }

  alignas(8) uint8_t buffer[SIZE];
  uint8_t* lastBlock;
  uint8_t* nextFree;

 private:
  bool refusedThisFrame_ = false, refusedLastFrame_ = false;
};

extern dr_gxData* G_gxData;

}  // namespace qvt

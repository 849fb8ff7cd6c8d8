#pragma once
// A byte buffer that starts all zero without being written: its memory comes straight from the
// system, which hands out each page zeroed when it is first touched. A picture-sized buffer so
// costs nothing when it is made: its pages are made as the raster pool's threads first paint
// into them (at the same time), and pages that are only read are never made at all.
#include <cstddef>
#include <cstdint>

namespace qvt {

class dr_zeroedBuffer {
 public:
  dr_zeroedBuffer() = default;
  explicit dr_zeroedBuffer(size_t size);
  ~dr_zeroedBuffer();
  dr_zeroedBuffer(dr_zeroedBuffer&& other) noexcept;
  dr_zeroedBuffer& operator=(dr_zeroedBuffer&& other) noexcept;
  dr_zeroedBuffer(const dr_zeroedBuffer& other);
  dr_zeroedBuffer& operator=(const dr_zeroedBuffer& other);

  uint8_t* data() { return bytes; }
  const uint8_t* data() const { return bytes; }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  uint8_t& operator[](size_t i) { return bytes[i]; }
  const uint8_t& operator[](size_t i) const { return bytes[i]; }

 private:
  void release();
  uint8_t* bytes = nullptr;
  size_t count = 0;
};

}  // namespace qvt

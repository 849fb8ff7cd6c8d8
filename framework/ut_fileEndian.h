#pragma once
// Integers packed into bytes in a fixed order, for records that must read the same on any device.
#include <cstdint>

namespace qvt {

class ut_endianFree {
 public:
  enum e_endianness : int32_t { little = 0, big = 1, unknown = 2 };
  static e_endianness endianness;

  // Every supported device is little-endian; no detection is done.
  static void SC_init() { endianness = little; }
  static bool SC_getIsLittleEndian() {
    if (endianness == unknown) SC_init();
    return endianness == little;
  }
};

class ut_endianFree_int32 {
 public:
  int32_t value = 0;
  void setFromBytes(const uint8_t* bytes);
  void writeToBytes(uint8_t* bytes) const;
};

class ut_endianFree_int64 {
 public:
  int64_t value = 0;
  void setFromBytes(const uint8_t* bytes);
  void writeToBytes(uint8_t* bytes) const;
};

}  // namespace qvt

/*
 * Packs signed 32- and 64-bit integers into bytes and back through two shared loops over an
 * unsigned 64-bit value, in the byte order that ut_endianFree settles on first use.
 */
#include "framework/ut_fileEndian.h"

namespace qvt {

ut_endianFree::e_endianness ut_endianFree::endianness = ut_endianFree::unknown;

namespace {

// Byte k of the value sits at index k (least significant first) or at n - 1 - k.
uint64_t fromBytes(const uint8_t* bytes, int n) {
  const bool little = ut_endianFree::SC_getIsLittleEndian();
  uint64_t v = 0;
  // The byte is widened before the shift, since an int cannot be shifted by 32 or more, as bytes 4
  // to 7 need.
  for (int k = 0; k < n; ++k) v |= uint64_t(bytes[little ? k : n - 1 - k]) << (8 * k);
  return v;
}

void toBytes(uint64_t v, uint8_t* bytes, int n) {
  const bool little = ut_endianFree::SC_getIsLittleEndian();
  for (int k = 0; k < n; ++k) bytes[little ? k : n - 1 - k] = uint8_t(v >> (8 * k));
}

}  // namespace

void ut_endianFree_int32::setFromBytes(const uint8_t* bytes) {
  value = static_cast<int32_t>(static_cast<uint32_t>(fromBytes(bytes, 4)));
}

void ut_endianFree_int32::writeToBytes(uint8_t* bytes) const {
  toBytes(static_cast<uint32_t>(value), bytes, 4);
}

void ut_endianFree_int64::setFromBytes(const uint8_t* bytes) {
  value = static_cast<int64_t>(fromBytes(bytes, 8));
}

void ut_endianFree_int64::writeToBytes(uint8_t* bytes) const {
  toBytes(static_cast<uint64_t>(value), bytes, 8);
}

}  // namespace qvt

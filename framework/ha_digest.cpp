/*
 * Folds the bytes into one running hash, so their order matters, and prints it at a fixed length.
 */
#include "framework/ha_digest.h"

#include <cstdint>
#include <cstdio>

namespace qvt {

std::string ha_digestHex(const void* data, size_t n) {
  uint64_t h = 0xcbf29ce484222325ull;
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
  // Sixteen digits and the NUL; zero padding keeps small hashes equally long.
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

}  // namespace qvt

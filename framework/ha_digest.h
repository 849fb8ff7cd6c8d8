#pragma once
// A short digest of bytes, 16 hexadecimal digits of their 64-bit FNV-1a hash: it tells contents
// apart in the names of cache files. It protects nothing against anyone.
#include <cstddef>
#include <string>

namespace qvt {

std::string ha_digestHex(const void* data, size_t n);

}  // namespace qvt

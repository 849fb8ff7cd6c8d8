#pragma once
// Writing economy records as the store keeps them, for the tests that start from a given state.
#include <cstring>

#include "framework/ut_file.h"
#include "levels/ut_sand.h"
#include "playerfiles_support.h"

namespace qvt::test {

// "c/u.u" holding d, with its digest.
inline void storeUser(const ut_sand::ut_userData& d) { ASSERT_TRUE(ut_sand::userData_cryptoStore(d)); }

inline ut_sand::ut_userData storedUser() {
  ut_sand::ut_userData d;
  EXPECT_TRUE(ut_sand::userData_decrypt(d));
  return d;
}

// A card file "c/iNNN.i" as the store keeps it (scrambled, no digest).
inline void storeCard(const std::string& writable, const char* name, int kind, int64_t activeFrom, int64_t end) {
  ut_sand::ut_itemData d;
  d.kind = kind;
  d.activeFromUTC = activeFrom;
  d.endUTC = end;
  std::vector<uint8_t> b(ut_sand::ITEMDATA_SZ);
  ut_sand::SC_packItem(d, b.data());
  ut_sand_ut::scrambleStore(b.data(), int(b.size()));
  putBytes(writable + name, b);
}

}  // namespace qvt::test

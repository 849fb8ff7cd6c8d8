#pragma once
// One achievement's record: its kind, target and list shape from the catalogue, and the player's
// progress on it (state, count reached, one flag per level of a list).
#include <cstdint>

#include "framework/ut_archivCatalog.h"

namespace qvt {

struct ut_archivData {
  enum e_state : int32_t { STATE_INPROGRESS = 0, STATE_READY = 1, STATE_CLAIMED = 2 };

  ut_archivData() = default;
  ut_archivData(ut_archivCatalog::e_type t, int count, int first) : type(t), listCount(count), listFirstNumber(first) {}

  // Every field but the id; the list flags are cleared.
  void copy(const ut_archivData& other);
  // The catalogue's record of an id: kind and target, or kind, list count and first number.
  static ut_archivData SC_getArchTypeAndInfo(int ea);
  // A weighted sum of the seven integer fields (the flags take no part), in 32-bit wrap-around.
  int32_t getCheckSum() const;
  // Counters: the share of the target reached; lists: the share of flags set; 0 otherwise.
  int getPercentDone() const;
  bool isList() const { return type == ut_archivCatalog::TYPE_2STARS_LIST || type == ut_archivCatalog::TYPE_3STARS_LIST; }
  int countFlags() const;

  int32_t id = 0;
  int32_t type = ut_archivCatalog::TYPE_UNFILLED;
  int32_t state = STATE_INPROGRESS;
  int32_t target = 0;
  int32_t current = 0;
  int32_t listCount = 0;
  int32_t listFirstNumber = 0;
  bool listFlags[ut_archivCatalog::MAX_LIST] = {};
};

}  // namespace qvt

/*
 * Answers lookups by achievement id in two ways: ids 0 to 14 read a row of a constant table, while
 * the values of ids 15 to 44 are worked out from a mask and a star kind. The tests for these two
 * ranges come before the table or the list names are indexed, and an id outside both falls through
 * to a neutral value. The names of the lists are the one thing built at run time, once, on first
 * use.
 */
#include "framework/ut_archivCatalog.h"

#include <string>

namespace qvt {

namespace {

using C = ut_archivCatalog;

// The first fifteen: everything but the lists. The title keys' own digits are only names.
struct plain {
  const char* name;
  C::e_type type;
  // What the progress count has to reach; the one-shots have 1 here, not the run of hits they ask
  // for.
  int32_t target;
  e_gt title, description;
  // The number shown in the description: the same as target for the counters, but 15, 25 or 40 for
  // the one-shots.
  int number;
  e_gt ball;
  int orderPos, icon;
};
// The index of a row is the achievement id, so rows must not be moved; the place on screen comes
// from orderPos instead, and id 0 is shown at position 6. A row too few would still compile and
// leave a null name at the end.
constexpr plain PLAIN[C::FIRST_2STARS] = {
    {"ea_15inarow", C::TYPE_ONESHOT, 1, gta_15INAROW, gta_XXINAROW_MSG, 15, gt_UNDEFINED, 6, 60},
    {"ea_25inarow", C::TYPE_ONESHOT, 1, gta_25INAROW, gta_XXINAROW_MSG, 25, gt_UNDEFINED, 7, 61},
    {"ea_40inarow", C::TYPE_ONESHOT, 1, gta_50INAROW, gta_XXINAROW_MSG, 40, gt_UNDEFINED, 8, 62},
    {"ea_switches_a", C::TYPE_COUNTER, 2000, gta_2000SWITCHES, gta_XXSWITCHES_MSG, 2000, gt_UNDEFINED, 3, 69},
    {"ea_switches_b", C::TYPE_COUNTER, 20000, gta_10000SWITCHES, gta_XXSWITCHES_MSG, 20000, gt_UNDEFINED, 4, 70},
    {"ea_switches_c", C::TYPE_COUNTER, 200000, gta_100000SWITCHES, gta_XXSWITCHES_MSG, 200000, gt_UNDEFINED, 5, 71},
    {"ea_matches_a", C::TYPE_COUNTER, 500, gta_1000MATCHES, gta_XXMATCHES_MSG, 500, gt_UNDEFINED, 0, 72},
    {"ea_matches_b", C::TYPE_COUNTER, 5000, gta_5000MATCHES, gta_XXMATCHES_MSG, 5000, gt_UNDEFINED, 1, 73},
    {"ea_matches_c", C::TYPE_COUNTER, 30000, gta_50000MATCHES, gta_XXMATCHES_MSG, 30000, gt_UNDEFINED, 2, 74},
    {"ea_5bfast", C::TYPE_COUNTER, 25, gta_5BFAST, gta_5BFAST_MSG, 25, gt_UNDEFINED, 9, 63},
    {"ea_5bnomoveswitch", C::TYPE_COUNTER, 25, gta_5BNOMOVESWITCH, gta_5BNOMOVESWITCH_MSG, 25, gt_UNDEFINED, 10, 65},
    {"ea_5bsamecolour", C::TYPE_COUNTER, 25, gta_5BSAMECOLOUR, gta_5BSAMECOLOUR_MSG, 25, gt_UNDEFINED, 11, 64},
    {"ea_2rainbowball", C::TYPE_COUNTER, 5, gta_2RAINBOWBALL, gta_2XXBALL, 5, gt_ESPBALLNAME_RAINBOW, 12, 68},
    {"ea_2fireball", C::TYPE_COUNTER, 5, gta_2FIREBALL, gta_2XXBALL, 5, gt_ESPBALLNAME_FIRE, 13, 67},
    {"ea_2bombball", C::TYPE_COUNTER, 5, gta_2BOMBBALL, gta_2XXBALL, 5, gt_ESPBALLNAME_GOODBOMB, 14, 66},
};

// The services names of the lists, "ea_2stars_01" to "ea_3stars_15".
struct listNames {
  // Two-star names fill slots 0 to 14 and three-star names 15 to 29, in the order of the ids, so
  // the slot is the id minus 15: id 30 is slot 15, "ea_3stars_01".
  std::string names[2 * C::NUM_MASKS];
  listNames() {
    for (int k = 0; k < C::NUM_MASKS; ++k) {
      // Names count from 1 and have two digits: k = 8 gives "09" and k = 9 gives "10".
      const std::string nn = std::string(k < 9 ? "0" : "") + std::to_string(k + 1);
      names[k] = "ea_2stars_" + nn;
      names[C::NUM_MASKS + k] = "ea_3stars_" + nn;
    }
  }
};

bool isPlain(int ea) { return ea >= 0 && ea < C::FIRST_2STARS; }
bool isList(int ea) { return ea >= C::FIRST_2STARS && ea < C::NUM; }
// 0 for the two-star list of a mask, 1 for its three-star list.
int listKind(int ea) { return ea >= C::FIRST_3STARS ? 1 : 0; }

}  // namespace

const char* ut_archivCatalog::SC_getName(int ea) {
  // Static, so that the pointers handed out by c_str() stay valid after the return.
  static const listNames lists;
  if (isPlain(ea)) return PLAIN[ea].name;
  if (isList(ea)) return lists.names[ea - FIRST_2STARS].c_str();
  return "ea_UNDEFINED";
}

ut_archivCatalog::e_type ut_archivCatalog::SC_getType(int ea) {
  if (isPlain(ea)) return PLAIN[ea].type;
  if (isList(ea)) return listKind(ea) ? TYPE_3STARS_LIST : TYPE_2STARS_LIST;
  return TYPE_ONESHOT;
}

int32_t ut_archivCatalog::SC_getTarget(int ea) {
  if (isPlain(ea)) return PLAIN[ea].target;
  return isList(ea) ? 0 : 1;
}

// The two lists of a mask are 15 ids apart: 15 and 30 both give mask 0, 29 and 44 both give mask
// 14.
int ut_archivCatalog::SC_getMask(int ea) { return isList(ea) ? (ea - FIRST_2STARS) % NUM_MASKS : -1; }

// The first two masks have ten levels, the others fifteen, numbered on from 1 in mask order.
int ut_archivCatalog::SC_getListCount(int ea) {
  const int mask = SC_getMask(ea);
  if (mask < 0) return 0;
  return mask < 2 ? 10 : 15;
}

int ut_archivCatalog::SC_getListFirstNumber(int ea) {
  const int mask = SC_getMask(ea);
  if (mask < 0) return 0;
  // Masks 0 and 1 start at 1 and 11 and use up the numbers to 20; mask 2 starts at 21, mask 3 at
  // 36 and mask 14 at 201. This has to change together with the counts in SC_getListCount.
  return mask < 2 ? 1 + 10 * mask : 21 + 15 * (mask - 2);
}

int ut_archivCatalog::SC_getNumPriceDiamonds(int ea) {
  // Checked first, because the comparison below would give 2 for id 45 and 1 for id -1.
  if (!SC_isValid(ea)) return 0;
  return ea >= FIRST_3STARS ? 2 : 1;
}

int ut_archivCatalog::SC_getArchivOrderPos(int ea) {
  if (isPlain(ea)) return PLAIN[ea].orderPos;
  // Puts the two lists of a mask side by side: id 17 (mask 2, two stars) goes to 15 + 4 + 0 = 19
  // and id 32 (mask 2, three stars) to 20.
  if (isList(ea)) return FIRST_2STARS + 2 * SC_getMask(ea) + listKind(ea);
  return -1;
}

int ut_archivCatalog::SC_getOrderedId(int position) {
  // Searching keeps this the exact inverse of SC_getArchivOrderPos without a second table, as long
  // as no two ids share a position.
  for (int ea = 0; ea < NUM; ++ea)
    if (SC_getArchivOrderPos(ea) == position) return ea;
  return NUM;
}

int ut_archivCatalog::SC_getShowType(int ea) {
  // These are ids, not positions, yet each closes a group on screen: 8, 5, 2, 11 and 14 stand at
  // positions 2, 5, 8, 11 and 14, and a three-star list follows the two-star list of its mask.
  const bool last = ea == 2 || ea == 5 || ea == 8 || ea == 11 || ea == 14 || (ea >= FIRST_3STARS && ea < NUM);
  return last ? SHOW_LASTINBLOCK : SHOW_NORMAL;
}

int ut_archivCatalog::SC_getIconCell(int ea) {
  if (isPlain(ea)) return PLAIN[ea].icon;
  if (isList(ea)) return 2 * SC_getMask(ea) + listKind(ea);
  return 0;
}

e_gt ut_archivCatalog::SC_getTitleKey(int ea) {
  if (isPlain(ea)) return PLAIN[ea].title;
  // Counts on from the key of the first mask, so the fifteen keys of each kind must stay
  // consecutive in e_gt and in mask order.
  if (isList(ea)) return e_gt((listKind(ea) ? gta_3STARS_01 : gta_2STARS_01) + SC_getMask(ea));
  return gt_UNDEFINED;
}

e_gt ut_archivCatalog::SC_getDescriptionKey(int ea) {
  if (isPlain(ea)) return PLAIN[ea].description;
  if (isList(ea)) return listKind(ea) ? gta_3STARS_MSG : gta_2STARS_MSG;
  return gt_UNDEFINED;
}

int ut_archivCatalog::SC_getDescriptionNumber(int ea) { return isPlain(ea) ? PLAIN[ea].number : 0; }

e_gt ut_archivCatalog::SC_getDescriptionBall(int ea) { return isPlain(ea) ? PLAIN[ea].ball : gt_UNDEFINED; }

}  // namespace qvt
